/*
 * Sells hunts for tickets and presents what they find as a chest of cards. Buying takes the
 * tickets and starts a routine, which fills the card grid, waits, and then raises the closed
 * chest. A tap on the chest uncovers the cards, and the close button returns once the grid is
 * empty. The number of cards in the grid is thus the shared state that also holds back a further
 * purchase.
 */
#include "daily/treasure_hunt.h"

#include "daily/treasure_rules.h"
#include "inventory/vouchers.h"

namespace vantrell {
namespace {

struct Hunt {
  std::string_view title;
  std::string_view frame;
  int tickets;
  float barSeconds;
  float waitSeconds;
};

// The last two numbers are the length given to the progress display and the wait before the chest
// appears: 3 and 2.9 seconds for the middle hunt.
constexpr Hunt kHunts[] = {{"初级寻宝", "lime", 3, 2, 2.0f},
                           {"中级寻宝", "purple", 5, 3, 2.9f},
                           {"高级寻宝", "orange", 15, 4, 3.8f}};

}  // namespace

TreasureHunt::TreasureHunt(Core& core)
    : core(core),
      hunts(core.screen, "寻宝", "每口宝箱都有金钱、装备和物品。寻宝券可以靠签到和看视频得到。") {
  for (int tier = 0; tier < std::ssize(kHunts); ++tier) {
    const Hunt& hunt = kHunts[tier];
    OfferRow& row =
        hunts.Add(std::string(hunt.title), fmt::format("{}*{}", kTreasureTicket, hunt.tickets),
                  "出发", [this, tier] { BuyTreasure(tier); });
    row.icon.SetPicture("7Close", std::string(hunt.frame));
  }
  PanelTreasure.chest.OnTap([this] { ShowChest(true); });
  PanelTreasure.cards.claimed.Connect(
      [this] { PanelTreasure.close.SetShown(PanelTreasure.cards.Count() == 0); });
}

void TreasureHunt::ListNeeds(Needs& needs) {
  needs.Add(Needs::kItem, kTreasureTicket);
  ListTreasureNeeds(needs);
}

void TreasureHunt::Open() {
  ShowTickets();
  hunts.Show();
}

void TreasureHunt::BuyTreasure(int tier) {
  if (PanelTreasure.cards.Count() > 0) return;
  const Hunt& hunt = kHunts[tier];
  if (!core.lookups.ItemCheck(kTreasureTicket, hunt.tickets))
    return core.feedback.InfoShow("寻宝券不足！");
  core.grants.AddItem(kTreasureTicket, -hunt.tickets);
  ShowTickets();
  core.feedback.OnProcess(fmt::format("{}中", hunt.title), hunt.barSeconds);
  routines.Start(CreateTreasure(tier, hunt.waitSeconds));
}

// The cards go into the grid before the wait, so that BuyTreasure already counts them while the
// progress display runs. The parameters are values and therefore outlive the suspension.
Routine TreasureHunt::CreateTreasure(int tier, float seconds) {
  for (Reward& find : DrawTreasure(core.gameData, tier, core.hero.Level, core.draws)) {
    PanelTreasure.cards.CreateReward(std::move(find));
  }
  co_await Seconds(seconds);
  ShowChest(false);
  // Hidden before the panel is raised; the `claimed` handler brings it back.
  PanelTreasure.close.Hide();
  PanelTreasure.Raise();
}

void TreasureHunt::ShowChest(bool open) {
  PanelTreasure.chest.SetPicture(open ? "7Open" : "7Close");
  PanelTreasure.chest.SetText(open ? "点击卡片，逐一领取" : "点击开启宝箱");
  PanelTreasure.chest.SetLit(open);
  PanelTreasure.glow.SetShown(!open);
  PanelTreasure.cards.SetShown(open);
}

void TreasureHunt::ShowTickets() {
  hunts.purse.SetText(
      fmt::format("{}：{}", kTreasureTicket, core.lookups.ItemNum(kTreasureTicket)));
}

}  // namespace vantrell

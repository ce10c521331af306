#include "online/gear_exchange.h"

#include "online/reachability.h"

namespace vantrell {
namespace {

constexpr Band<std::string_view> kRarities[] = {{0.30f, "purple"}, {0.65f, "red"}, {1, "orange"}};

}  // namespace

std::vector<GearOffer> GearOffers(const GameData& catalogue) {
  std::vector<GearOffer> offers;
  for (const Equip& piece : catalogue.Equip) {
    const int points = piece.Kind == "武器" ? 30 * (piece.Level - 60) : 15 * (piece.Level - 50);
    if (points > 0) offers.push_back({&piece, points});
  }
  return offers;
}

GearExchange::GearExchange(Core& core, Account& account, SaveSlots& saves)
    : core(core),
      account(account),
      saves(saves),
      PanelDuiHuan(core.screen, "兑换装备",
                   "换到的装备必是紫、红、橙三色之一。装备点数来自副本和宝库。") {
  // A piece that was paid for reaches the slot as soon as it arrives.
  core.grants.equipGiven.Connect([this] {
    if (awaited == 0) return;
    --awaited;
    this->saves.SaveInPlace();
  });
}

void GearExchange::OpenDuiHuan() {
  if (!account.RequireRecord()) return;
  PanelDuiHuan.offers.Clear();
  for (const GearOffer& offer : GearOffers(core.gameData)) {
    const Equip& piece = *offer.pattern;
    const std::string terms = fmt::format("{}点数 · {}级", offer.points, piece.Level);
    PanelDuiHuan.Add(piece.Name, terms, "兑换", [this, offer] { DuiHuanEquip(offer); })
        .icon.SetPicture("Equip" + piece.Name);
  }
  ShowPoints();
  PanelDuiHuan.Show();
}

void GearExchange::DuiHuanEquip(const GearOffer& offer) {
  if (!IsNetworkReachability(core)) return;
  if (Amount(account.userother.point) < offer.points) {
    return core.feedback.InfoShow("装备点数不足！");
  }
  const std::string rarity(BandOf(kRarities, core.draws.Fraction()));
  account.ChangeRecord({.point = -offer.points}, NewRequestKey(),
                       [this, name = offer.pattern->Name, rarity] {
                         ++awaited;
                         core.grants.AddEquip(name, rarity);
                         ShowPoints();
                       });
  ShowPoints();
}

void GearExchange::ShowPoints() {
  PanelDuiHuan.purse.SetText(fmt::format("装备点数：{}", Amount(account.userother.point)));
}

}  // namespace vantrell

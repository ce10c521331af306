/*
 * Sells catalogue pieces for the account's equipment points through a journal. A tap checks the
 * network, the points and the template, draws a rarity and begins an entry. The journal sends the
 * change of points and, once that stands, asks for the piece, which is made under a number. The
 * signal that carries this number then completes the exchange or withholds it, with `awaited`
 * leading from the number back to the entry.
 */
#include "online/gear_exchange.h"

#include "inventory/equipment_rules.h"
#include "inventory/wearing.h"
#include "online/reachability.h"

namespace vantrell {
namespace {

// Cumulative bounds: purple has 30 percent, red and orange 35 each.
constexpr Band<std::string_view> kRarities[] = {{0.30f, "purple"}, {0.65f, "red"}, {1, "orange"}};
/// As the treasure house says of an offer that it cannot give.
constexpr const char* kUnavailable = "该商品暂时无法兑换！";

}  // namespace

std::vector<GearOffer> GearOffers(const GameData& catalogue) {
  std::vector<GearOffer> offers;
  for (const Equip& piece : catalogue.Equip) {
    // Weapons start above level 60 and others above 50: at level 80 a weapon costs 30 * 20 = 600
    // and another piece 15 * 30 = 450. A weapon of level 60 comes to 0 and is not offered.
    const int points = piece.Kind == "武器" ? 30 * (piece.Level - 60) : 15 * (piece.Level - 50);
    if (points > 0) offers.push_back({&piece, points});
  }
  return offers;
}

GearExchange::GearExchange(Core& core, Calls& calls, Account& account, SaveSlots& saves)
    : core(core),
      calls(calls),
      account(account),
      saves(saves),
      PanelDuiHuan(core.screen, "兑换装备",
                   "换到的装备必是紫、红、橙三色之一。装备点数来自副本和宝库。") {
  DefineExchanges();
}

void GearExchange::OpenDuiHuan() {
  if (!account.RequireRecord()) return;
  exchanges.Resume({.prefix = kUpdateFailed});
  PanelDuiHuan.offers.Clear();
  for (const GearOffer& offer : GearOffers(core.gameData)) {
    const Equip& piece = *offer.pattern;
    const std::string terms = fmt::format("{}点数 · {}级", offer.points, piece.Level);
    // The picture gets no rarity, which is drawn only when the player exchanges.
    PanelDuiHuan.Add(piece.Name, terms, "兑换", [this, offer] { DuiHuanEquip(offer); })
        .icon.SetPicture("Equip" + piece.Name);
  }
  ShowPoints();
  PanelDuiHuan.Show();
  // What another device of the account has done meanwhile is shown.
  account.ReadRecord([this] { ShowPoints(); });
}

void GearExchange::DuiHuanEquip(const GearOffer& offer) {
  if (!IsNetworkReachability(core)) return;
  if (account.Points() < offer.points) return core.feedback.InfoShow("装备点数不足！");
  // Tested while no points have been spent yet.
  if (!CanMake(offer.pattern->Name)) return core.feedback.InfoShow(kUnavailable);
  // The rarity is drawn here and kept in the entry, so an exchange that is asked again gives the
  // same one.
  exchanges.Begin({{"key", NewRequestKey()},
                   {"name", offer.pattern->Name},
                   {"rarity", std::string(BandOf(kRarities, core.draws.Fraction()))},
                   {"points", std::to_string(offer.points)}},
                  {.prefix = kUpdateFailed});
}

bool GearExchange::CanMake(const std::string& name) const {
  const Equip* pattern = FindLast(core.gameData.Equip, name);
  return pattern && CanGenerate(*pattern);
}

void GearExchange::DefineExchanges() {
  TradeSteps& steps = exchanges.steps;
  steps.isWhole = [this](const wire::Row& entry) {
    return Amount(entry.Text("points")) > 0 && FindLast(core.gameData.Equip, entry.Text("name")) &&
           std::ranges::count(kRarities, entry.Text("rarity"), &Band<std::string_view>::value) > 0;
  };
  steps.price = [](const wire::Row& entry) {
    return RecordChange{.point = Amount(entry.Text("points"))};
  };
  steps.send = [this](const wire::Row& entry, const std::string& key, const wire::Row&,
                      Cloud::Done heard) {
    // The entry stores the points as positive: "300" is held as 300 by `price` and sent as -300
    // here.
    account.ChangeKept({.point = -Amount(entry.Text("points"))}, key, std::move(heard), "");
  };
  // The piece is made once the points are spent, and reaches the slot once: until then it is
  // made again when the exchange is asked again. Only its own piece is taken for it.
  steps.give = [this](const wire::Row& entry, std::function<void()> given) {
    // The number is known only when AddEquip returns, so the signal for the piece must come after
    // this assignment to find its exchange.
    awaited[core.grants.AddEquip(entry.Text("name"), entry.Text("rarity"))] = {entry,
                                                                               std::move(given)};
    // Tells the journal to wait for `given`; false would make it finish the entry at once.
    return true;
  };
  core.grants.equipGiven.Connect([this](int number) {
    // The exchange leaves the map before its callback runs, so a number completes one exchange at
    // most. Pieces from other sources find nothing here.
    if (auto found = awaited.extract(number)) found.mapped().second();
  });
  // The points are spent, and stay held for the piece, which a game whose catalogue has it gives.
  core.grants.equipMissing.Connect([this](int number) {
    auto found = awaited.extract(number);
    if (!found) return;
    exchanges.Withhold(found.mapped().first);
    core.feedback.InfoShow(kUnavailable);
  });
  steps.takeBack = [this](const wire::Row&) {
    // Removes the last piece of the list. That is the new one only because the journal calls this
    // from within the equipGiven handler, when the note of the gift could not be written.
    RemovePiece(core.saveData, static_cast<int>(core.saveData.Equip.size()) - 1);
  };
  steps.tellRefused = [this](const wire::Row&, wire::Code why) {
    core.feedback.InfoShow(why == wire::Code::kNotEnough ? "装备点数不足！"
                                                         : std::string(kPushFailed));
  };
  steps.tellOpen = [this](const wire::Row&, const CloudFailure& failure) {
    // The entry stays kept either way, to be asked about again; only a request that may have taken
    // effect needs words.
    if (failure.MayHaveActed()) {
      calls.TellUnsure("网络中断，不知是否已兑换。再打开兑换装备即可知晓！");
    }
  };
  // The journal emits this whenever it stores its entries, so the purse follows points as they
  // become held or are released.
  exchanges.changed.Connect([this] { ShowPoints(); });
}

void GearExchange::ShowPoints() {
  PanelDuiHuan.purse.SetText(fmt::format("装备点数：{}", account.Points()));
}

}  // namespace vantrell

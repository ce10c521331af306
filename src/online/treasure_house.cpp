#include "online/treasure_house.h"

#include "inventory/item_picture.h"
#include "online/reachability.h"
#include "platform/text.h"

namespace vantrell {
namespace {

/// An offer that holds the word gives as many as the rest of its text says.
struct Currency {
  std::string_view word;
  int RecordChange::*column;
  const char* picture;
};

constexpr Currency kCurrencies[] = {{"装备点数", &RecordChange::point, "7Close"},
                                    {"精力", &RecordChange::energy, "Item运动饮料"}};

/// Null for the offer of an item.
const Currency* CurrencyOf(std::string_view offer) {
  const auto found = std::ranges::find_if(
      kCurrencies, [&](const Currency& currency) { return Contains(offer, currency.word); });
  return found == std::end(kCurrencies) ? nullptr : found;
}

/// The text of the number that a currency's offer gives.
std::string CountOf(const std::string& offer, const Currency& currency) {
  return ReplaceAll(offer, currency.word, "");
}

// An exchange under way is kept with its offer's text and its price.
int KeptPrice(const wire::Row& entry) { return ParseInt(entry.Text("price")).value_or(-1); }

/// What the exchange does to the record: its price, and what a currency's offer gives.
RecordChange ChangeOf(const wire::Row& entry) {
  RecordChange change = {.wulin = Negated(KeptPrice(entry))};
  const std::string offer = entry.Text("offer");
  if (const Currency* currency = CurrencyOf(offer)) {
    change.*currency->column = Amount(CountOf(offer, *currency));
  }
  return change;
}

}  // namespace

TreasureHouse::TreasureHouse(Core& core, Calls& calls, Account& account, SaveSlots& saves)
    : core(core),
      calls(calls),
      account(account),
      saves(saves),
      PanelBaoku(core.screen, "宝库", "武林币可以靠闯副本和在拍卖行卖装备得到。") {
  DefineExchanges();
}

void TreasureHouse::ListNeeds(Needs& needs) { needs.Add(Needs::kItem, "运动饮料"); }

void TreasureHouse::BaokuOpen() {
  if (!account.RequireRecord()) return;
  exchanges.Resume({.prefix = kUpdateFailed});
  calls.Query<ControllerTable>({}, {"获取数据中……", kQueryFailed}, [this](const auto& rows) {
    PanelBaoku.offers.Clear();
    for (const ControllerTable& row : rows) {
      const std::optional<int> price = ParseInt(row.baokuprice.value_or(""));
      if (row.baoku && price >= 0) AddOffer(*row.baoku, *price);
    }
    ShowCoins();
    PanelBaoku.Show();
  });
  // What another device of the account has done meanwhile is shown.
  account.ReadRecord([this] { ShowCoins(); });
}

void TreasureHouse::AddOffer(const std::string& offer, int price) {
  const Currency* currency = CurrencyOf(offer);
  OfferRow& row =
      PanelBaoku.Add(currency ? offer : core.lookups.ciname(offer), fmt::format("{}币", price),
                     "兑换", [this, offer, price] { DuiHuanBaoku(offer, price); });
  if (currency) {
    row.icon.SetPicture(currency->picture);
  } else {
    PresentItem(row.icon, core.gameData, offer);
  }
}

void TreasureHouse::DuiHuanBaoku(const std::string& offer, int price) {
  if (!IsNetworkReachability(core)) return;
  if (account.Coins() < price) return core.feedback.InfoShow("武林币不足！");
  const Currency* currency = CurrencyOf(offer);
  if (currency ? Amount(CountOf(offer, *currency)) <= 0 : core.lookups.WhatItem(offer) < 0) {
    return core.feedback.InfoShow("该商品暂时无法兑换！");
  }
  exchanges.Begin({{"key", NewRequestKey()}, {"offer", offer}, {"price", std::to_string(price)}},
                  {.prefix = kUpdateFailed});
}

void TreasureHouse::DefineExchanges() {
  TradeSteps& steps = exchanges.steps;
  steps.isWhole = [this](const wire::Row& entry) {
    const std::string offer = entry.Text("offer");
    const Currency* currency = CurrencyOf(offer);
    return KeptPrice(entry) >= 0 &&
           (currency ? Amount(CountOf(offer, *currency)) > 0 : core.lookups.WhatItem(offer) >= 0);
  };
  steps.price = [](const wire::Row& entry) { return RecordChange{.wulin = KeptPrice(entry)}; };
  // The record's change is the exchange's request: its price and what a currency gives go
  // together.
  steps.send = [this](const wire::Row& entry, const std::string& key, const wire::Row&,
                      Cloud::Done heard) {
    account.ChangeKept(ChangeOf(entry), key, std::move(heard), "");
  };
  // An item reaches the slot as soon as it is paid for, once.
  steps.give = [this](const wire::Row& entry, const std::function<void()>& given) {
    if (CurrencyOf(entry.Text("offer"))) return false;
    core.grants.AddItem(entry.Text("offer"), 1);
    given();
    return true;
  };
  steps.takeBack = [this](const wire::Row& entry) { core.grants.AddItem(entry.Text("offer"), -1); };
  steps.tellDone = [this](const wire::Row& entry) {
    const std::string offer = entry.Text("offer");
    if (const Currency* currency = CurrencyOf(offer)) {
      core.feedback.InfoShow(fmt::format("{}+{}", currency->word, CountOf(offer, *currency)));
    }
  };
  // Another device may have spent the coins meanwhile.
  steps.tellRefused = [this](const wire::Row&, wire::Code why) {
    core.feedback.InfoShow(why == wire::Code::kNotEnough ? "武林币不足！"
                                                         : std::string(kPushFailed));
  };
  steps.tellOpen = [this](const wire::Row&, const CloudFailure& failure) {
    if (failure.MayHaveActed()) calls.TellUnsure("网络中断，不知是否已兑换。再打开宝库即可知晓！");
  };
  exchanges.changed.Connect([this] { ShowCoins(); });
}

void TreasureHouse::ShowCoins() { PanelBaoku.purse.SetText(account.CoinsText()); }

}  // namespace vantrell

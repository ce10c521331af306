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

}  // namespace

TreasureHouse::TreasureHouse(Core& core, Calls& calls, Account& account, SaveSlots& saves)
    : core(core),
      calls(calls),
      account(account),
      saves(saves),
      PanelBaoku(core.screen, "宝库", "武林币可以靠闯副本和在拍卖行卖装备得到。") {}

void TreasureHouse::ListNeeds(Needs& needs) { needs.Add(Needs::kItem, "运动饮料"); }

void TreasureHouse::BaokuOpen() {
  if (!account.RequireRecord()) return;
  calls.Query<ControllerTable>({}, {"获取数据中……", kQueryFailed}, [this](const auto& rows) {
    PanelBaoku.offers.Clear();
    for (const ControllerTable& row : rows) {
      const std::optional<int> price = ParseInt(row.baokuprice.value_or(""));
      if (row.baoku && price >= 0) AddOffer(*row.baoku, *price);
    }
    PanelBaoku.purse.SetText(account.CoinsText());
    PanelBaoku.Show();
  });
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
  const std::string count = currency ? ReplaceAll(offer, currency->word, "") : "";
  if (currency ? Amount(count) <= 0 : core.lookups.WhatItem(offer) < 0) {
    return core.feedback.InfoShow("该商品暂时无法兑换！");
  }

  RecordChange change = {.wulin = -price};
  if (currency) change.*currency->column = Amount(count);
  // What is bought reaches the slot as soon as it is paid for.
  const auto paid = [this, offer, currency, count] {
    if (currency) {
      core.feedback.InfoShow(fmt::format("{}+{}", currency->word, count));
    } else {
      core.grants.AddItem(offer, 1);
      saves.SaveInPlace();
    }
    PanelBaoku.purse.SetText(account.CoinsText());
  };
  account.ChangeRecord(change, NewRequestKey(), paid);
  PanelBaoku.purse.SetText(account.CoinsText());
}

}  // namespace vantrell

/*
 * Sells packs of equipment and deals their cards one at a time. BuyCards takes the money and sets
 * order and cardkind; a tap on the back then creates and shows a piece, and a tap on the piece
 * brings the next back, until order is 0 and the panel hides.
 */
#include "daily/card_packs.h"

#include "inventory/card_generator.h"

namespace vantrell {
namespace {

struct Pack {
  std::string_view title;
  std::string_view frame;
  int price;
};

// The position is the kind that BuyCards keeps and RandomCards hands to CreateEquipment, so moving
// a row changes which pieces its title sells.
constexpr Pack kPacks[kCardKinds] = {
    {"初级防具卡包", "lime", 5000},      {"中级防具卡包", "purple", 25'000},
    {"高级防具卡包", "orange", 150'000}, {"初级武器卡包", "lime", 10'000},
    {"中级武器卡包", "purple", 50'000},  {"高级武器卡包", "orange", 300'000}};
constexpr int kCardsPerPack = 5;

}  // namespace

CardPacks::CardPacks(Core& core)
    : core(core),
      shop(core.screen, "装备卡包", "每包五件装备，等级与你相近；卡包越贵，品质越高。"),
      Total(core.screen, "daily/CardPack") {
  for (int kind = 0; kind < kCardKinds; ++kind) {
    const Pack& pack = kPacks[kind];
    OfferRow& row = shop.Add(std::string(pack.title), fmt::format("金钱*{}", pack.price), "购买",
                             [this, kind] { BuyCards(kind); });
    row.icon.SetPicture("CardBack", std::string(pack.frame));
  }
  Total.RandomCardBack.SetPicture("CardBack");
  Total.RandomCardBack.OnTap([this] { RandomCards(); });
  Total.RandomCard.OnTap([this] { NextCards(); });
}

void CardPacks::Open() {
  ShowMoney();
  shop.Show();
}

void CardPacks::BuyCards(int kind) {
  if (core.hero.Money() < kPacks[kind].price) return core.feedback.InfoShow("金钱不足！");
  core.grants.AddMoney(-kPacks[kind].price);
  ShowMoney();
  order = kCardsPerPack - 1;
  cardkind = kind;
  Total.Show();
  ShowBack();
  core.feedback.InfoShow("购买成功！");
}

void CardPacks::RandomCards() {
  CreateEquipment(core, cardkind, Total.RandomCard.piece);
  Total.RandomCardBack.Hide();
  Total.RandomCard.Show();
}

void CardPacks::NextCards() {
  if (order == 0) return Total.Hide();
  --order;
  ShowBack();
}

void CardPacks::ShowBack() {
  // order counts down from 4, so the first card shows 1 / 5 and the last, at 0, shows 5 / 5.
  Total.count.SetText(fmt::format("{} / {}", kCardsPerPack - order, kCardsPerPack));
  Total.RandomCard.Hide();
  Total.RandomCardBack.Show();
}

void CardPacks::ShowMoney() { shop.purse.SetText(fmt::format("金钱：{}", core.hero.Money())); }

}  // namespace vantrell

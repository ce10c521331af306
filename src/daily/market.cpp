/*
 * Trades the day's goods against a depot of limited room, with one dialog each for buying, selling
 * and adding room. A tap on a row stores its index in gongjuren, Ask opens the matching dialog,
 * and its confirm button carries out the trade. That index points into the day's goods when buying
 * but into the depot when selling, so only one dialog may be open at a time. MarketShow refreshes
 * tabs, capacity and the open preview; OpenMarket also rebuilds the rows.
 */
#include "daily/market.h"

#include <algorithm>

#include "daily/goods_prices.h"

namespace vantrell {
namespace {

constexpr int kMostKinds = 5;
constexpr int kRoomPrice = 10'000;  // for each unit
constexpr int kMostRoomAtOnce = 100;
constexpr int kFullCapacity = 999;

/// In single precision, as all amounts of the previews and of a sale are.
float Amount(int units, int price) { return static_cast<float>(units) * static_cast<float>(price); }

}  // namespace

Market::Market(Core& core)
    : core(core),
      PanelMarket(core.screen, "daily/Market"),
      newsBox(core.screen, "daily/MarketNews") {
  PanelMarket.tabs.OnChange([this] { MarketShow(); });
  PanelMarket.showNews.OnTap([this] { MarketDetail(); });
  PanelMarket.showExpand.OnTap([this] { Ask(PanelMarket.expand, "仓库", kMostRoomAtOnce); });
  PanelMarket.close.OnTap([this] { MarketColose(); });
  PanelMarket.expand.confirm.OnTap([this] { MarketAdd(); });
  PanelMarket.buy.confirm.OnTap([this] { MarketPurchase(); });
  PanelMarket.sell.confirm.OnTap([this] { MarketSell(); });
  for (QuantityDialog* dialog : Dialogs()) {
    dialog->Hide();
    // Moving a slider redraws the preview through MarketShow.
    dialog->quantity.OnChange([this] { MarketShow(); });
  }
}

// Also called after each purchase and sale: the row handlers carry indexes, and a sale that
// empties a stock shifts those behind it.
void Market::OpenMarket() {
  PanelMarket.Show();
  ListMarketGoods(core, PanelMarket.goods, [this](int index) { UseAction(kGoods, index); });
  ListDepotGoods(core, PanelMarket.depot, [this](int index) { UseAction(kDepot, index); });
  MarketShow();
}

void Market::MarketShow() {
  const SaveData& save = core.saveData;
  PanelMarket.goods.SetShown(PanelMarket.tabs.Value() == kGoods);
  PanelMarket.depot.SetShown(PanelMarket.tabs.Value() == kDepot);
  PanelMarket.capacity.SetText(fmt::format("仓库容量：{}/{}", MarketNum(), save.Depotnum));

  if (QuantityDialog& dialog = PanelMarket.expand; dialog.IsShown()) {
    const int units = dialog.quantity.Value();
    dialog.preview.SetText(
        fmt::format("扩容：{}\n花费：{}", units, General(Amount(units, kRoomPrice))));
  }
  if (QuantityDialog& dialog = PanelMarket.buy; dialog.IsShown()) {
    const int units = dialog.quantity.Value();
    dialog.preview.SetText(fmt::format("购买：{}\n花费：{}", units,
                                       General(Amount(units, save.MarketGoods[gongjuren].Num))));
  }
  if (QuantityDialog& dialog = PanelMarket.sell; dialog.IsShown()) {
    const int units = dialog.quantity.Value();
    // Not null here, because OfferToSell opens the dialog only for a good with an offer today.
    const int price = DemandFor(gongjuren)->Num;
    // Today's price less the average paid, in 64 bits so that the difference can't overflow. Stock
    // bought at 80 and sold at 100 has a margin of 20, so three units show 盈利 60.
    const std::int64_t margin = std::int64_t{price} - save.DepotGoods[gongjuren].Price;
    dialog.preview.SetText(fmt::format("出售：{}\n获得：{}\n{}：{}", units,
                                       General(Amount(units, price)), margin > 0 ? "盈利" : "亏损",
                                       General(Amount(units, Saturate(std::abs(margin))))));
  }
}

void Market::MarketDetail() {
  newsBox.news.SetText(MarketNews(core.gameData, core.saveData.MarketGoods));
  newsBox.Show();
}

void Market::OfferToBuy(int index) {
  gongjuren = index;
  const LimitNum& good = core.saveData.MarketGoods[index];
  // The divisor is at least 1, so a price of 0 can't divide by zero. With 1000 money, a price of
  // 30 and room for 10, 33 are affordable and the slider ends at 10.
  const int affordable = core.hero.Money() / std::max(good.Num, 1);
  // A depot holding more than its capacity gives no room instead of a negative amount.
  const int room = std::max(Saturate(std::int64_t{core.saveData.Depotnum} - MarketNum()), 0);
  Ask(PanelMarket.buy, good.Name, std::min(affordable, room));
}

void Market::OfferToSell(int index) {
  if (!DemandFor(index)) return core.feedback.InfoShow("没有此商品的需求！");
  gongjuren = index;
  const DepotGoods& stock = core.saveData.DepotGoods[index];
  Ask(PanelMarket.sell, stock.Name, stock.Num);
  // Replaces the preview that Ask has just drawn, so the line with the margin appears only once
  // the slider moves.
  PanelMarket.sell.preview.SetText("出售：0\n获得：0");
}

void Market::Ask(QuantityDialog& dialog, std::string subject, int most) {
  // Hides the other dialogs before MarketShow runs, as they would read gongjuren as an index into
  // the wrong list.
  for (QuantityDialog* each : Dialogs()) each->SetShown(each == &dialog);
  dialog.subject.SetText(std::move(subject));
  dialog.quantity.SetRange(0, most);
  dialog.quantity.SetValue(0);
  MarketShow();
}

void Market::MarketPurchase() {
  const int units = PanelMarket.buy.quantity.Value();
  if (PanelMarket.buy.quantity.Maximum() == 0) return core.feedback.InfoShow("无法购买！");
  if (units == 0) return core.feedback.InfoShow("请选择购买数量！");

  std::vector<DepotGoods>& depot = core.saveData.DepotGoods;
  const LimitNum& good = core.saveData.MarketGoods[gongjuren];
  DepotGoods* stock = FindLast(depot, good.Name);
  // A sixth kind is refused, while more of a kind already held is accepted. The pointer is taken
  // from emplace_back because adding may move the whole list.
  if (!stock && std::ssize(depot) < kMostKinds) stock = &depot.emplace_back(DepotGoods{good.Name});
  if (stock) {
    const int cost = Product(units, good.Num);
    const int held = std::max<int>(stock->Num, 0);  // a damaged save may say less
    stock->Num = Sum(held, units);
    // The average price paid, weighted by units and rounded down: 10 held at 80 plus 5 bought at
    // 110 make 1350 / 15 = 90. The divisor is above 0, since units is. It needs the count from
    // before the purchase, which held keeps.
    stock->Price = Saturate((std::int64_t{held} * stock->Price + cost) / stock->Num);
    core.hero.SetMoney(core.hero.Money() - cost);
    core.feedback.InfoShow(fmt::format("购买成功，花费{}金钱", cost));
  } else {
    core.feedback.InfoShow("仓库只能同时存储最多五种商品！");
  }
  PanelMarket.buy.Hide();
  OpenMarket();
}

void Market::MarketSell() {
  const int units = PanelMarket.sell.quantity.Value();
  if (units <= 0) return core.feedback.InfoShow("请选择出售数量！");

  // Credits the money before touching the depot, because DemandFor finds the offer through the
  // stock's name, and the entry may be erased below.
  core.hero.SetMoney(Sum(core.hero.Money(), Truncate(Amount(units, DemandFor(gongjuren)->Num))));
  std::vector<DepotGoods>& depot = core.saveData.DepotGoods;
  depot[gongjuren].Num -= units;
  if (depot[gongjuren].Num <= 0) depot.erase(depot.begin() + gongjuren);
  PanelMarket.sell.Hide();
  OpenMarket();
}

void Market::MarketAdd() {
  if (core.saveData.Depotnum >= kFullCapacity)
    return core.feedback.InfoShow("仓库已达最大容量，无法扩容！");
  const int units = PanelMarket.expand.quantity.Value();
  if (units == 0) return core.feedback.InfoShow("请选择扩容数量！");
  // At most 100 units at 10,000 each, so the product of 1,000,000 fits an int.
  const int cost = units * kRoomPrice;
  if (cost > core.hero.Money()) return core.feedback.InfoShow("这位少侠，你的金钱不足！");

  core.hero.SetMoney(core.hero.Money() - cost);
  // This dialog stays open after paying; with the slider back at 0, a second tap on confirm buys
  // nothing.
  PanelMarket.expand.quantity.SetValue(0);
  core.saveData.Depotnum += units;
  core.feedback.InfoShow(fmt::format("扩容成功，仓库容量+{}", units));
  MarketShow();
}

void Market::MarketColose() {
  // The panel can't close over an open dialog, which would otherwise still be there at the next
  // opening.
  if (std::ranges::any_of(Dialogs(), &ui::Widget::IsShown))
    return core.feedback.InfoShow("请进行完当前交易");
  PanelMarket.Hide();
}

int Market::MarketNum() const {
  Tally units;
  for (const DepotGoods& stock : core.saveData.DepotGoods) units += stock.Num;
  return units;
}

// Matches by name, as the positions in the depot and in the day's goods are unrelated.
const LimitNum* Market::DemandFor(int index) const {
  return FindLast(core.saveData.MarketGoods, core.saveData.DepotGoods[index].Name);
}

}  // namespace vantrell

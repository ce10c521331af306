#pragma once

#include "core/core.h"
#include "inventory/goods_rows.h"

namespace vantrell {

/// Asks how many: to buy, to sell, or of room to add.
struct QuantityDialog : ui::Widget {
  using Widget::Widget;
  ui::Label subject{this, "subject"};
  ui::Label preview{this, "preview"};
  ui::Slider quantity{this, "quantity"};
  ui::Button confirm{this, "confirm", "确定"};
  ui::CloseButton cancel{this, "取消"};
};

struct MarketPanel : ui::Panel {
  using Panel::Panel;
  ui::Choice tabs{this, "tabs", {"商品", "仓库"}};
  ui::Rows<GoodsRow> goods{this, "goods"};
  ui::Rows<GoodsRow> depot{this, "depot"};
  ui::Label capacity{this, "capacity"};
  ui::Button showNews{this, "showNews", "行情"};
  ui::Button showExpand{this, "showExpand", "扩容"};
  QuantityDialog expand{this, "expand"};
  QuantityDialog buy{this, "buy"};
  QuantityDialog sell{this, "sell"};
  ui::Button close{this, "close", "关闭"};
};

struct MarketNewsPanel : ui::Panel {
  using Panel::Panel;
  ui::Label news{this, "news"};
  ui::CloseButton close{this};
};

/// Buys the day's goods into the depot, and sells them on a day when they are in demand.
class Market {
 public:
  explicit Market(Core& core);

  void OpenMarket();

 private:
  enum Tab { kGoods, kDepot };

  void MarketShow();
  void MarketDetail();
  /// A tap on a row of either tab.
  void UseAction(Tab tab, int index) { tab == kGoods ? OfferToBuy(index) : OfferToSell(index); }
  void OfferToBuy(int index);
  void OfferToSell(int index);
  /// Shows that dialog alone, its slider at 0.
  void Ask(QuantityDialog& dialog, std::string subject, int most);
  void MarketPurchase();
  void MarketSell();
  void MarketAdd();
  void MarketColose();
  /// The units in the depot.
  int MarketNum() const;
  /// Today's offer for the good at that index of the depot; null when there is none.
  const LimitNum* DemandFor(int index) const;
  std::array<QuantityDialog*, 3> Dialogs() {
    return {&PanelMarket.expand, &PanelMarket.buy, &PanelMarket.sell};
  }

  Core& core;
  MarketPanel PanelMarket;
  MarketNewsPanel newsBox;
  int gongjuren = 0;  // the good being traded: an index into today's goods, or into the depot
};

}  // namespace vantrell

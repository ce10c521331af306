#pragma once

#include <string>

#include "core/core.h"

namespace vantrell {

struct QuantitySection : ui::Widget {
  using Widget::Widget;
  ui::Label count{this, "count"};
  ui::Label total{this, "total"};
  ui::Slider slider{this, "slider"};
};

struct SellPanel : ui::Panel {
  using Panel::Panel;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  QuantitySection quantity{this, "quantity"};  // for a stack
  ui::Label price{this, "price"};              // for a piece
  ui::Button confirm{this, "confirm", "确认出售"};
  ui::CloseButton close{this, "取消"};
};

struct SellAllPanel : ui::Panel {
  using Panel::Panel;
  ui::Choice equipsellrarity{this, "rarities"};
  ui::Choice equipselllevel{this, "levels"};
  ui::Button confirm{this, "confirm", "全部出售"};
  ui::CloseButton close{this};
};

/// Sells without a merchant: part of a stack, one piece, or all spare pieces of one rarity.
class Seller {
 public:
  explicit Seller(Core& core);

  void ItemSell(const Item& stack);
  void EquipSell(int index);
  void OpenSellAll() { PanelSellAll.Show(); }

  Signal<> sold;

 private:
  void OpenDialog(bool isStack, std::string picture, const std::string& name,
                  const std::string& rarity);
  float Total() const;
  void ItemSellChange();
  void ItemSellConfim();
  void EquipSellConfim(int sellindex);
  void EquipSellAll();

  Core& core;
  SellPanel PanelSell;
  SellAllPanel PanelSellAll;
  Item offered;  // a copy: the story may take items while the dialog is open
};

}  // namespace vantrell

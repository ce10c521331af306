#pragma once

#include "world/interaction.h"
#include "world/item_offers.h"

namespace vantrell {

struct BuyBoxPanel : ui::Panel {
  using Panel::Panel;
  ui::Picture icon{this, "icon"};
  ui::Label title{this, "title"};
  ui::Label tradenum{this, "count"};
  ui::Label tradeprice{this, "total"};
  ui::Slider tradeslider{this, "quantity"};
  ui::Button confirm{this, "confirm", "确认购买"};
  ui::CloseButton close{this};
};

/// What a merchant asks for so many of an item; a fifth less of one who holds the token.
int TradeCost(const Item& item, int quantity, bool withToken);

/// Buying from the current person.
class Merchants {
 public:
  Merchants(Core& core, Interaction& interaction, ItemOffers& offers);

  static void ListNeeds(Needs& needs);

 private:
  void InterectAction();
  void TradeAction(const Item& item);
  void TradeChange();
  void TradeConfim();

  Core& core;
  Interaction& interaction;
  ItemOffers& offers;
  BuyBoxPanel box;
  const Item* goods = nullptr;  // in the buy box
};

}  // namespace vantrell

#pragma once

#include "core/core.h"
#include "inventory/equipment_generator.h"
#include "inventory/offers.h"

namespace vantrell {

struct TurnedCard : ui::Button {
  using Button::Button;
  PieceCard piece{this, "piece"};
};

struct CardPackPanel : ui::Panel {
  using Panel::Panel;
  ui::Label count{this, "count"};
  ui::Button RandomCardBack{this, "back"};
  TurnedCard RandomCard{this, "card"};
};

/// Packs of five pieces of equipment, turned over one by one. A pack stays open to its last card.
class CardPacks {
 public:
  explicit CardPacks(Core& core);

  void Open();

 private:
  void BuyCards(int kind);
  void RandomCards();
  void NextCards();
  void ShowBack();
  void ShowMoney();

  Core& core;
  OffersPanel shop;
  CardPackPanel Total;
  int cardkind = 0;
  int order = 0;  // cards to come after this one
};

}  // namespace vantrell

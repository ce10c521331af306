#pragma once

#include <string_view>

#include "core/core.h"

namespace vantrell {

/// A card of the grid; it is lit while it lies face up.
struct HerbCardBack : ui::ButtonRow {
  using ButtonRow::ButtonRow;
  int number = 0;  // two cards share each
};

struct HerbCardsPanel : ui::Panel {
  using Panel::Panel;
  ui::Label CardTime{this, "time"};
  ui::Gauge timeLeft{this, "timeLeft"};
  ui::Rows<HerbCardBack> cards{this, "cards"};
  ui::Buttons difficulties{this, "difficulties"};
  ui::CloseButton close{this};
};

/// What a won game of that tier pays a hero with that poison skill.
std::string_view HerbPrize(int tier, int poison, Draws& draws);

/// Gathering herbs: find six pairs of cards before the time runs out.
class HerbCards {
 public:
  explicit HerbCards(Core& core);
  static void ListNeeds(Needs& needs);

  void HerbOpenCard();
  void Tick(float seconds);

 private:
  void HerbResetCard();
  void HerbPlayCard(int difficulty);
  void HerbShowCard(HerbCardBack& card);
  Routine CloseCard();
  void CloseWrongCard();

  Core& core;
  HerbCardsPanel HerbCard;
  int cardresult = 0;             // pairs found
  float cardtime = 0;             // seconds left; 0 when no game runs
  int cardaward = 0;              // the tier of the prize
  HerbCardBack* first = nullptr;  // face up until its partner is found
  HerbCardBack* wrong = nullptr;  // about to turn back
  Routines routines{core.frames};
};

}  // namespace vantrell

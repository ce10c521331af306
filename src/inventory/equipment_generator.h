#pragma once

#include <string>

#include "core/core.h"

namespace vantrell {

/// A card that shows a new piece, framed in its rarity.
struct PieceCard : ui::Widget {
  using Widget::Widget;

  void Present(const Equip& piece);

  ui::Picture icon{this, "icon"};
  ui::Label details{this, "details"};
};

struct NewPiecePanel : ui::Panel {
  using Panel::Panel;
  PieceCard card{this, "card"};
  ui::CloseButton close{this, "收下"};
};

/// Makes the pieces that come from rewards, forging and exchanges, and shows each as it arrives.
class EquipmentGenerator {
 public:
  explicit EquipmentGenerator(Core& core);

  /// Gives the hero a piece of that template and rarity once `seconds` have passed, and tells
  /// it by `number` (`Grants::equipGiven`).
  void Start(std::string name, std::string rarity, float seconds, int number = 0);

 private:
  Routine CreateEquipment(std::string name, std::string rarity, float seconds, int number);

  Core& core;
  NewPiecePanel ShowCard;
  Routines routines{core.frames};
};

}  // namespace vantrell

#pragma once

#include <string>
#include <vector>

#include "core/core.h"

namespace vantrell {

struct LetterPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Label letter{this, "letter"};
  ui::CloseButton close{this};
};

/// It has no way out but a name: the card is used up when it opens.
struct RenamePanel : ui::Panel {
  using Panel::Panel;
  ui::Input GaiMingText{this, "heroName"};
  ui::Button confirm{this, "confirm", "确认改名"};
};

/// The items that a parcel may hold, in catalogue order.
std::vector<const Item*> ParcelCandidates(const GameData& catalogue);

/// Uses items outside battle: eats them, reads them, opens them, or says why not.
class ItemUser {
 public:
  explicit ItemUser(Core& core);

  static void ListNeeds(Needs& needs);

  /// Does nothing when the hero has none of that name.
  void ItemUse(const std::string& name);

  /// The hero's items or money have changed.
  Signal<> changed;

 private:
  void ApplyEffect(std::string_view name);
  Routine WatchBook(std::string name);
  Routine RandomMoney(int kind);
  Routine RandomItem(int kind);
  void GaiMingShow();
  void GaiMingConfim();

  Core& core;
  LetterPanel PanelLetter;
  RenamePanel PanelGaiMing;
  Routines routines{core.frames};
};

}  // namespace vantrell

#pragma once

#include "world/interaction.h"
#include "world/travel.h"

namespace vantrell {

struct HousePurchasePanel : ui::Panel {
  using Panel::Panel;
  ui::Input HouseName{this, "houseName"};
  ui::Choice HousePlace{this, "place"};
  ui::Button confirm{this, "confirm", "购置"};
  ui::Button close{this, "close", "关闭"};
};

struct MoveInPanel : ui::Panel {
  using Panel::Panel;
  ui::Label owned{this, "owned"};
  ui::Input MoveName{this, "houseName"};
  ui::Button confirm{this, "confirm", "入住"};
  ui::CloseButton close{this};
};

/// The hero's houses: places of their own in the world tree, each with a steward and residents.
class Houses {
 public:
  Houses(Core& core, Travel& travel, Interaction& interaction);

  static void ListNeeds(Needs& needs);

  bool IsAtHome() const { return FindLast(core.saveData.MyHouse, travel.SceneName()); }
  /// Opens the panel that moves the current person in.
  void AskWhichHouse();
  /// Sends the current person back to where they first stood.
  void HouseCancel();

 private:
  void HouseOpen();
  void HouseBuy();
  void CancelPurchase();
  void HouseSleep();
  void HouseMove();
  void HouseRemove();
  void HouseUpgrade();

  bool IsNameTaken(const std::string& house) const;
  /// Takes a name out of every place that lists it.
  void Unlist(const std::string& name);
  void Announce(std::string toast, const std::string& logLine);

  Core& core;
  Travel& travel;
  Interaction& interaction;
  HousePurchasePanel PanelHouse;
  MoveInPanel PanelMove;
};

}  // namespace vantrell

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "inventory/equipment_generator.h"

namespace vantrell {

enum Ware { kWeapons, kClothing };
inline constexpr int kForgingBands = 11;

/// The templates that forging may yield in a band of levels.
std::vector<const Equip*> ForgingPool(const GameData& gameData, Ware ware, int band);

struct ForgePage : ui::Widget {
  using Widget::Widget;
  ui::Choice MakeLevel{this, "level"};
  ui::Choice MakeKind{this, "quality"};
  ui::Picture material{this, "material"};
  ui::Label MakeUse{this, "use"};
  ui::Label held{this, "held"};
  ui::Button make{this, "make", "打造"};

  std::vector<int> bands;  // that the level options stand for
};

struct ForgePanel : ui::Panel {
  using Panel::Panel;
  ui::Choice ware{this, "ware", {"武器", "防具"}};
  std::array<ForgePage, 2> pages{{ForgePage{this, "weapons"}, ForgePage{this, "clothing"}}};
  ui::CloseButton close{this};
};

/// Turns iron or cloth into a piece of equipment, as rare as the material.
class Forge {
 public:
  Forge(Core& core, EquipmentGenerator& generator);
  static void ListNeeds(Needs& needs);

  void MakeWeaponOpen() { MakeOpen(kWeapons); }
  void MakeEquipOpen() { MakeOpen(kClothing); }

 private:
  void MakeWeaponChange() { MakeChange(kWeapons); }
  void MakeWeaponConfim() { MakeConfim(kWeapons); }
  void MakeEquipChange() { MakeChange(kClothing); }
  void MakeEquipConfim() { MakeConfim(kClothing); }

  void Connect(Ware ware, const std::function<void()>& change, std::function<void()> confirm);
  void MakeOpen(Ware ware);
  void MakeChange(Ware ware);
  void MakeConfim(Ware ware);
  int ChosenBand(Ware ware) const;

  Core& core;
  EquipmentGenerator& generator;
  ForgePanel PanelMake;
  std::string makekind;  // the chosen material
  int makelevel = 0;     // and how much of it is used
};

}  // namespace vantrell

#pragma once

#include "battle/quick_play.h"
#include "inventory/descriptions.h"

namespace vantrell {

struct BattleListRow : ui::ButtonRow {
  using ButtonRow::ButtonRow;
  ui::Picture icon{this, "icon"};
  ui::Label count{this, "count"};
};

struct BattleListPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Rows<BattleListRow> rows{this, "rows"};
  ui::CloseButton close{this};
};

struct BattleBoxPanel : ui::Panel {
  using Panel::Panel;
  ui::Button view{this, "view", "查看"};
  ui::Button act{this, "act"};
  ui::CloseButton close{this};
};

/// The hero's skills and medicines, to look at or to choose from.
class BattleLists {
 public:
  BattleLists(Core& core, Descriptions& descriptions, const QuickPlay& quickPlay);

  void ShowSkills();
  void ShowMedicines();

  // With an index into the save's list, once the list has closed.
  Signal<int> skillChosen;
  Signal<int> medicineChosen;

 private:
  void Open(std::string title);
  void ShowBox(std::function<void()> view, std::string verb, std::function<void()> act);
  void Choose(const Signal<int>& chosen, int index);

  Core& core;
  Descriptions& descriptions;
  const QuickPlay& quickPlay;
  BattleListPanel PanelBuis;
  BattleBoxPanel Box;
};

}  // namespace vantrell

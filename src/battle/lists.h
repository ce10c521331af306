#pragma once

#include "battle/quick_play.h"
#include "inventory/descriptions.h"
#include "world/interaction_list.h"

namespace vantrell {

enum class BattleList { kSkills, kMedicines };

/// The hero's skills and medicines, to look at or to choose from.
class BattleLists {
 public:
  BattleLists(Core& core, Descriptions& descriptions, const QuickPlay& quickPlay)
      : core(core), descriptions(descriptions), quickPlay(quickPlay) {}

  void Battleuis(BattleList kind);

  // With an index into the save's list, once the list has closed.
  Signal<int> skillChosen;
  Signal<int> medicineChosen;

 private:
  void ShowSkills();
  void ShowMedicines();
  void Choose(const Signal<int>& chosen, int index);

  Core& core;
  Descriptions& descriptions;
  const QuickPlay& quickPlay;
  InteractionList PanelBuis{core.screen};
};

}  // namespace vantrell

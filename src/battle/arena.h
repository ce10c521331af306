#pragma once

#include "battle/battle.h"

namespace vantrell {

struct ArenaPanel : ui::Panel {
  using Panel::Panel;
  ui::Label Arenatext{this, "standing"};
  ui::Button start{this, "start", "开始挑战"};
  ui::CloseButton close{this};
};

/// An opponent for a hero with that many wins, under the name of one of `people`.
BattleUnit ArenaOpponent(const GameData& gameData, const std::vector<const Npc*>& people, int wins,
                         Draws& draws);

/// The endless arena: four opponents at a time, who grow stronger with every win.
class Arena {
 public:
  /// Paid every morning.
  static constexpr int kSalaryPerWin = 50;

  Arena(Core& core, Battle& battle);
  static void ListNeeds(Needs& needs);

  void OpenArena();

 private:
  void StartArena();

  Core& core;
  Battle& battle;
  ArenaPanel PanelArena;
};

}  // namespace vantrell

#pragma once

#include <string>
#include <vector>

#include "core/battle_unit.h"

namespace vantrell {

enum class BattleState { kNull, kPrepare, kStart, kSuccess, kFail, kEscape };

/// Whom the hero fights, and what hangs on it.
struct BattleTerms {
  static constexpr int kNone = -1;

  std::vector<std::string> enemys;  // people of the running game, by name
  std::vector<BattleUnit> arenas;   // instead of them, in the arena
  int isPlot = kNone;               // the number of a story battle, from which there is no escape
  int isfuben = kNone;              // the tier of a dungeon battle
  bool isArena = false;
  bool ispeilian = false;  // sparring against the practice dummy
  bool candie = false;     // the game goes on after a defeat
};

}  // namespace vantrell

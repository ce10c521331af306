#pragma once

#include "battle/fight.h"
#include "battle/terms.h"
#include "core/core.h"
#include "core/slot_files.h"

namespace vantrell {

struct ResultPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title"};
  ui::Label outcome{this, "outcome"};
  ui::Button close{this, "close", "确定"};
};

/// There is no way back into the game that has ended.
struct GameOverPanel : ui::Panel {
  using Panel::Panel;
  ui::Label title{this, "title", "你倒下了"};
  ui::Rows<SlotCard> slots{this, "slots"};
  ui::Button back{this, "back", "返回标题"};
};

/// What a victory in the dungeon adds to the player's cloud record.
struct DungeonVictory {
  int tier;
  int points;
  int coins;
};

/// Pays out a battle that has been decided, and says how it ended.
class BattleResults {
 public:
  BattleResults(Core& core, const Fight& fight, const BattleTerms& terms);
  static void ListNeeds(Needs& needs);

  void BattleResult(BattleState battlestate);

  Signal<> closed;
  Signal<> arenaWon;
  Signal<DungeonVictory> dungeonWon;

 private:
  // Each returns the text of the result.
  std::string PayVictory();
  std::string PayArena();
  std::string PayDungeon();

  void ShowResult(std::string title, std::string outcome);
  void EndGame();

  Core& core;
  const Fight& fight;
  const BattleTerms& terms;
  ResultPanel BattleEnd;
  GameOverPanel PanelEnd;
};

}  // namespace vantrell

#pragma once

#include "battle/commands.h"
#include "battle/lists.h"
#include "battle/plots.h"
#include "battle/results.h"

namespace vantrell {

/// Runs a battle from its terms to its close: sets it up, steps it once a frame, and decides it.
class Battle {
 public:
  Battle(Core& core, Descriptions& descriptions, QuickPlay& quickPlay);
  static void ListNeeds(Needs& needs);

  /// Shows the battle, which is set up in the next frame. Fails, with a line in the log, when one
  /// is already open or the terms name someone unknown.
  bool Start(BattleTerms newTerms);
  /// The battle's step of the frame tick.
  void BattleCommon(float seconds);

  BattleState State() const { return battlestate; }
  bool AwaitsHero() const { return turns.AwaitsHero(); }

 private:
  void Prepare();
  std::vector<BattleUnit> Enemies() const;
  /// Notices who has fallen since the last frame, and gives each one chance to rise.
  void CheckFallen();
  void Decide(BattleState outcome);
  /// Whether the decided battle was won or fled from.
  bool battlecheck() const { return battlestate != BattleState::kFail; }
  void BattleQuit();

  Core& core;
  BattleTerms terms;
  BattleState battlestate = BattleState::kNull;
  std::vector<bool> fallen;  // down, and has had its chance to rise
  Plots plots;

 public:
  Fight fight;
  BattleDisplay display{core, fight};
  BattleResults results{core, fight, terms};

 private:
  Moves moves{core, fight, display};
  Turns turns;
  HeroCommands commands;
  BattleLists lists;
};

}  // namespace vantrell

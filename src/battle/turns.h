#pragma once

#include "battle/display.h"
#include "battle/moves.h"
#include "battle/quick_play.h"

namespace vantrell {

/// Turns a second, for a fighter of that speed.
float TurnRate(double speed);

/// The turn bar, and each turn from its marker's arrival to the marker's return.
class Turns {
 public:
  Turns(Core& core, Fight& fight, BattleDisplay& display, Moves& moves, const QuickPlay& quickPlay)
      : core(core), fight(fight), display(display), moves(moves), quickPlay(quickPlay) {}

  /// Drops the turn under way, and puts every marker at the start.
  void Reset();
  /// Moves the markers, unless a turn is under way. The first to arrive starts its turn.
  void Advance(float seconds);
  /// Called exactly once, after the action that a turn holds.
  void EndAction() { routines.Start(WaitEnd()); }

  bool IsAnyoneActing() const { return unitnow != kNobody; }
  bool AwaitsHero() const { return awaitsHero; }

 private:
  Routine WaitTitle();
  void PreAction(int who);
  /// Rolls for a state that takes the turn out of its holder's hands.
  bool Befalls(int who, std::string_view state, std::string_view title);
  void AwaitHero(bool waiting);
  Routine WaitEnd();
  void FinishAction(int who);
  /// Says what a fighter is doing, and returns the time to read it in.
  Wait Announce(int who, std::string_view doing);

  Core& core;
  Fight& fight;
  BattleDisplay& display;
  Moves& moves;
  const QuickPlay& quickPlay;
  std::vector<float> turnx;  // each fighter's place on the bar
  int unitnow = kNobody;     // whose turn it is, until the action has been made
  bool isPause = false;      // the bar stands still
  bool awaitsHero = false;
  Routines routines{core.frames};
};

}  // namespace vantrell

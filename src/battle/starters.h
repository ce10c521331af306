#pragma once

#include "battle/battle.h"

namespace vantrell {

/// The ways into a battle from the world and from the story.
class BattleStarters {
 public:
  BattleStarters(Core& core, Battle& battle) : core(core), battle(battle) {}
  static void ListNeeds(Needs& needs);

  /// Picks a fight with someone. A true foe brings others of its kind.
  void BattleAction(const Npc& npc);
  void BattlePlot(int number);
  /// The story's command: the battle whose number its flowchart holds.
  void FlowBattle();
  void CaveBattle() { BattlePlot(10); }
  /// Paid sparring against the practice dummy.
  void PeiLian();

 private:
  int DrawGroupSize(std::string_view name);

  Core& core;
  Battle& battle;
};

}  // namespace vantrell

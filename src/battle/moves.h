#pragma once

#include "battle/damage.h"

namespace vantrell {

/// What a fighter can do with a turn: attack, use a skill or take a medicine.
class Moves {
 public:
  Moves(Core& core, Fight& fight, Commentary& commentary)
      : core(core), fight(fight), commentary(commentary) {}
  static void ListNeeds(Needs& needs);

  /// A plain attack, or a skill of the catalogue that has been paid for.
  void BattleActionNow(Action action);
  void BattleItemConfim(int who, const std::string& medicine);
  /// Chooses an enemy's move, pays for it and makes it.
  void EnemyAction(int who);

 private:
  void NormalAttack(const Action& action);
  /// Counts a use of one of the hero's skills, and returns the level that it then has.
  int Train(const std::string& name);
  int CountHits(const Action& action, const Skill& skill);
  void InflictStates(const Action& action, const Skill& skill);
  void Strike(const Action& action, const Skill& skill, float power, int hits);
  void Support(const Action& action, float power);

  std::vector<BattleSkill> AffordableSkills(const BattleUnit& enemy) const;
  void EnemySkill(int who, const BattleSkill& known);
  void TakePill(int who, BattleItem& stock);

  Core& core;
  Fight& fight;
  Commentary& commentary;
  DamageRule damage{core, fight, commentary};
};

}  // namespace vantrell

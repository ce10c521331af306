#pragma once

#include "battle/fight.h"
#include "core/core.h"

namespace vantrell {

/// A fighter's current attack, in the precision that damage is worked out in.
inline float BNAttack(const BattleUnit& unit) { return static_cast<float>(unit.attack); }

/// Turns an attack value into damage: the only place where a blow lowers HP.
class DamageRule {
 public:
  DamageRule(Core& core, Fight& fight, Commentary& commentary)
      : core(core), fight(fight), commentary(commentary) {}
  static void ListNeeds(Needs& needs);

  /// Hits each of the action's targets `times` times; `total` is the attack value of one hit.
  void CalculateDemage(const Action& action, float total, int times);

 private:
  void Hit(const Action& action, int victim, float total);
  /// Returns the damage, which an effect may change.
  float ApplySkillEffect(const Action& action, BattleUnit& victim, float demage);
  void Steal(const Action& action, int victimLevel);
  void Counter(int defender, int attacker);

  Core& core;
  Fight& fight;
  Commentary& commentary;
};

}  // namespace vantrell

// How an enemy chooses: a fixed order of preference with a few rolls, always aimed at the hero.

#include "battle/moves.h"
#include "battle/skill_power.h"
#include "battle/states.h"

namespace vantrell {

// Works down the choices and stops at the first that comes off: an HP pill below 35% HP, one time
// in ten; an affordable skill, nine times in ten; and, when no skill is affordable, a pill against
// 15 or more layers of poison, or else one for MP, six times in ten. The rest ends in a plain
// attack.
void Moves::EnemyAction(int who) {
  const BattleUnit& enemy = fight.m_units[who];
  // Entry 0 belongs to fighter 1, so `who` must not be the hero.
  auto& [hpmed, mpmed, spmed] = fight.pills[who - 1];
  Draws& draws = core.draws;

  if (enemy.Hp() < 0.35f * enemy.m_hp && hpmed.Num >= 1 && draws.Chance(0.1f))
    return TakePill(who, hpmed);

  if (const std::vector<BattleSkill> skills = AffordableSkills(enemy); !skills.empty()) {
    if (!draws.Chance(0.1f)) return EnemySkill(who, draws.Pick(skills));
  } else if (spmed.Num >= 1 && Layers(enemy, "poison") >= 15) {
    return TakePill(who, spmed);
  } else if (!enemy.m_skill.empty() && mpmed.Num >= 1 && draws.Chance(0.6f)) {
    return TakePill(who, mpmed);
  }
  NormalAttack({.who = who, .target = {kHeroFighter}});
}

std::vector<BattleSkill> Moves::AffordableSkills(const BattleUnit& enemy) const {
  std::vector<BattleSkill> affordable;
  for (const BattleSkill& known : enemy.m_skill) {
    const Skill* skill = FindLast(core.gameData.Skill, known.Name);
    // Skills that the catalogue lacks are passed over, which lets EnemySkill use its own lookup
    // unchecked.
    if (skill && enemy.Mp() >= BattleSkillMp(enemy, *skill, known.Level))
      affordable.push_back(known);
  }
  return affordable;
}

// An enemy pays the full cost, whatever weapon it holds.
void Moves::EnemySkill(int who, const BattleSkill& known) {
  const Skill& skill = *FindLast(core.gameData.Skill, known.Name);
  PayForSkill(fight.m_units[who], skill, AtLevel(skill.Mp, known.Level));
  BattleActionNow(
      {.who = who, .actionnow = known.Name, .skilllevel = known.Level, .target = {kHeroFighter}});
}

void Moves::TakePill(int who, BattleItem& stock) {
  // EnemyAction has checked that Num is at least 1, so the stock does not fall below zero.
  BattleItemConfim(who, stock.Name);
  stock.Num -= 1;
}

}  // namespace vantrell

/*
 * Carries out a fighter's move and reports it to the log and the fighter's card. For a skill,
 * BattleActionNow trains it if it is the hero's, works out hits and power, lays on the states, and
 * then strikes or supports. It takes no payment, so the caller settles the cost first, as
 * EnemySkill does. Damage is left to DamageRule.
 */
#include "battle/moves.h"

#include "battle/medicines.h"
#include "battle/skill_power.h"

namespace vantrell {
namespace {

constexpr std::string_view kBothHands = "双手互搏";
constexpr std::string_view kDrainingSkill = "北冥神功";
constexpr std::string_view kGuardingSkill = "金刚不坏神功";
constexpr std::string_view kHealingSkills[] = {"吐纳术", "一灸千金"};

}  // namespace

void Moves::ListNeeds(Needs& needs) {
  needs.Add(Needs::kBook, kBothHands);
  needs.AddAll(Needs::kSkill, std::array{kDrainingSkill, kGuardingSkill});
  needs.AddAll(Needs::kSkill, kHealingSkills);
  DamageRule::ListNeeds(needs);
  ListMedicines(needs);
  ListSkillPowerNeeds(needs);
}

void Moves::BattleActionNow(Action action) {
  if (action.actionnow == kPlainAttack) return NormalAttack(action);
  // The name must be in the catalogue, as the result is used unchecked.
  const Skill& skill = *FindLast(core.gameData.Skill, action.actionnow);
  // Training comes before hits and power, so a use that raises the level already counts at the new
  // one. An enemy's level comes with its action.
  if (action.who == kHeroFighter) action.skilllevel = Train(skill.Name);

  const int hits = CountHits(action, skill);
  const float power = SkillPower(core.gameData, core.lookups, fight, action, skill);
  // Power is fixed by now, so these states cannot change it, but they are in place before the blow
  // lands.
  InflictStates(action, skill);
  if (skill.Skillobject == kAtEnemies) {
    Strike(action, skill, power, hits);
  } else {
    Support(action, power);
  }

  const std::string name = core.lookups.csname(skill.Name);
  commentary.UpdateMessage(fight.cuname(action.who) + "施放了" + name);
  commentary.UpdateAction(action.who, name);
}

void Moves::BattleItemConfim(int who, const std::string& medicine) {
  TakeMedicine(fight, core.draws, who, medicine);
  commentary.UpdateMessage(fight.cuname(who) + "使用了" + core.lookups.ciname(medicine));
  commentary.UpdateAction(who, "使用物品");
}

void Moves::NormalAttack(const Action& action) {
  damage.CalculateDemage(action, BNAttack(fight.m_units[action.who]), 1);
  commentary.UpdateMessage(fight.cuname(action.who) + "进行了<color=white>普通攻击</color>。");
  commentary.UpdateAction(action.who, "<color=white>普通攻击</color>");
}

int Moves::Train(const std::string& name) {
  Skill& skill = *FindLast(core.saveData.Skill, name);
  // At the top level uses are no longer counted.
  if (skill.Level >= skill.TopLevel()) return skill.Level;
  skill.Use += 1;
  if (skill.Use < AtLevel(skill.Needuse, skill.Level)) return skill.Level;

  // If a level needs 50 uses, the 50th ends up here: the count starts again from 0 and the level
  // rises by one.
  skill.Use = 0;
  core.feedback.InfoShow("武功等级提升！");
  // This lowers the limit in the hero's record, not that of the unit already in the fight.
  if (HasSpecial(skill, "蛛毒噬心")) core.hero.Hplimit -= 300;
  return ++skill.Level;
}

int Moves::CountHits(const Action& action, const Skill& skill) {
  const int hits = AtLevel(skill.Times, action.skilllevel);
  const BattleSkill* manual = FindLast(fight.m_units[action.who].m_book, kBothHands);
  // The manual must be at level 5 or above; then one time in five adds a single hit. The roll
  // stands last, so other fighters use up no draw.
  if (!manual || manual->Level < 5 || !core.draws.Chance(0.2f)) return hits;
  commentary.UpdateMessage(fight.cuname(action.who) + "触发了<color=orange>双手互搏</color>");
  return hits + 1;
}

void Moves::InflictStates(const Action& action, const Skill& skill) {
  for (const AddState& state : skill.State) {
    // The roll is made for each holder separately, so a state can take on one target and miss
    // another.
    for (const int holder : state.Target == kAtEnemies ? action.target : std::vector{action.who}) {
      fight.AddState(core.draws, holder, state.Name, static_cast<float>(state.Possibility),
                     state.Layer);
    }
  }
}

void Moves::Strike(const Action& action, const Skill& skill, float power, int hits) {
  if (action.iswudu && HasSpecial(skill, "五毒毒雾")) {
    for (const int victim : action.target) fight.AddState(core.draws, victim, "poison", 1, 3);
  }
  BattleUnit& caster = fight.m_units[action.who];
  // Power is a factor of the attack here: 1.5 with an attack of 200 makes 300 for each hit.
  if (skill.Name != kDrainingSkill)
    return damage.CalculateDemage(action, power * BNAttack(caster), hits);

  // The draining skill uses power as an amount of MP and ignores `hits`. It touches the first
  // target alone, so the target list must not be empty.
  caster.SetMp(caster.Mp() + power);
  BattleUnit& drained = fight.m_units[action.target.front()];
  drained.SetMp(drained.Mp() - power);
}

void Moves::Support(const Action& action, float power) {
  BattleUnit& caster = fight.m_units[action.who];
  // Here power is an amount of HP. A skill that is neither healing nor guarding has its effect
  // through InflictStates alone.
  if (std::ranges::count(kHealingSkills, action.actionnow) > 0) caster.SetHp(caster.Hp() + power);
  if (action.actionnow == kGuardingSkill) fight.AddState(core.draws, action.who, "hard", 1, 15);
}

}  // namespace vantrell

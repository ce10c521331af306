/*
 * Works out what an attack does to its victims. CalculateDemage repeats the blow, and after each
 * round of hits lets the victims counter. Hit weighs attack against defence, lets ApplySkillEffect
 * add theft and other effects of the skill, then tries the dodge and takes the HP. A counter goes
 * through Hit as well, but not through CalculateDemage, so it sets off no further counters.
 */
#include "battle/damage.h"

#include "battle/states.h"

namespace vantrell {
namespace {

constexpr std::string_view kKillingSkill = "龟派气功";
constexpr std::string_view kSparingSkill = "黯然销魂掌";
constexpr std::string_view kSpared = "小龙女";
constexpr std::string_view kCounterSkill = "独孤九剑";
constexpr std::string_view kCounterBook = "离合参商";
constexpr std::string_view kCounter = "<color=orange>婵娟一剑</color>";

/// A skill that may steal money; how much goes by the victim's level.
struct Theft {
  std::string_view Name;
  float chancePerSpeed;
  // Caps only the part of the chance that comes from speed; the skill's level adds to it beyond
  // this.
  float mostBySpeed;
  // Counted in halves of the victim's level, whereas mostLevels counts whole ones.
  int leastHalfLevels;
  int mostLevels;
  std::string_view title;
};

constexpr Theft kThefts[] = {
    {"妙手空空", 0.002f, 0.4f, 0, 2, "<color=lime>妙手神偷</color>"},
    {"飞龙卷云手", 0.0025f, 0.5f, 1, 3, "<color=purple>飞龙卷云</color>"},
    {"徒手摘星", 0.003f, 0.6f, 2, 4, "<color=red>揽月摘星</color>"},
};

float Share(const BattleUnit& unit, std::string_view state, float perLayer) {
  return perLayer * static_cast<float>(Layers(unit, state));
}

// Each layer is worth one percent: 20 layers of the lowering state and 50 of the raising one give
// 1 - 0.2 + 0.5 = 1.3.
float Factor(const BattleUnit& unit, std::string_view lowering, std::string_view raising) {
  return 1 - Share(unit, lowering, 0.01f) + Share(unit, raising, 0.01f);
}

}  // namespace

void DamageRule::ListNeeds(Needs& needs) {
  needs.AddAll(Needs::kSkill, std::array{kKillingSkill, kSparingSkill, kCounterSkill});
  for (const Theft& theft : kThefts) needs.Add(Needs::kSkill, theft.Name);
  needs.Add(Needs::kBook, kCounterBook);
  needs.Add(Needs::kPerson, kSpared);
}

void DamageRule::CalculateDemage(const Action& action, float total, int times) {
  for (int hit = 0; hit < times; ++hit) {
    // Everyone is hit before anyone counters, so a victim who falls in this round no longer
    // strikes back.
    for (const int victim : action.target) Hit(action, victim, total);
    for (const int victim : action.target) Counter(victim, action.who);
  }
}

void DamageRule::Hit(const Action& action, int victim, float total) {
  const BattleUnit& attacker = fight.m_units[action.who];
  BattleUnit& defender = fight.m_units[victim];
  const float spread = core.draws.Between(0.9f, 1.1f);
  const float defenceSpread = core.draws.Between(0.85f, 1.05f);
  const float critical = core.draws.Fraction();

  float attack = total * Factor(attacker, "weak", "store") * spread;
  const float defence =
      defenceSpread * (Factor(defender, "fragile", "hard") * static_cast<float>(defender.defense));
  // A crit of 0.25 with 20 layers of "accurate" succeeds on a fraction below 0.35. It multiplies
  // the attack before defence is taken off, so it adds more than the same factor on the final
  // damage would.
  if (attacker.crit + Share(attacker, "accurate", 0.005f) > critical) {
    attack *= static_cast<float>(attacker.critdemage);
    commentary.ShowNotice(action.who, "<color=red>暴击</color>");
  }

  // Three quarters of the defence count: an attack of 200 against 100 leaves 125. However strong
  // the defence, at least 1 remains at this point.
  float demage = std::max(attack - 0.75f * defence, 1.0f);
  // The practice dummy is exempt, so it can be neither robbed nor felled by a skill's special
  // effect.
  if (defender.m_name != kPracticeDummy) demage = ApplySkillEffect(action, defender, demage);
  // Tried after the skill's effects, so a dodge cancels the damage but not a theft that has
  // already happened.
  if (core.draws.Fraction() < defender.dodge + Share(defender, "invisible", 0.005f)) {
    demage = 0;
    commentary.ShowNotice(victim, "<color=blue>闪避</color>");
  }
  commentary.ShowDemage(victim, demage);
  defender.SetHp(defender.Hp() - demage);
}

float DamageRule::ApplySkillEffect(const Action& action, BattleUnit& victim, float demage) {
  if (action.actionnow == kKillingSkill && core.draws.Chance(0.001f)) {
    victim.SetHp(0);
    commentary.UpdateMessage(fight.cuname(action.who) + "触发了<color=red>胜利光波</color>");
  }
  Steal(action, victim.m_level);
  // Against this one person the skill does no damage at all, though the hit still runs its course.
  return action.actionnow == kSparingSkill && victim.m_name == kSpared ? 0 : demage;
}

void DamageRule::Steal(const Action& action, int victimLevel) {
  const Theft* theft = FindLast(kThefts, action.actionnow);
  if (!theft) return;
  const auto speed = static_cast<float>(fight.m_units[action.who].speed);
  // For the first row, a speed of 300 would give 0.6 but is held at 0.4; a skill level of 4 then
  // adds 0.2, making 0.6 in all.
  const float chance = std::clamp(theft->chancePerSpeed * speed, 0.0f, theft->mostBySpeed) +
                       0.05f * static_cast<float>(action.skilllevel);
  if (!core.draws.Chance(chance)) return;

  // For the second row and a victim of level 10, the bounds are 10 / 2 + 1 = 6 and 30. The added 1
  // keeps the lower bound above zero at low levels.
  const int amount = core.draws.Range(Sum(Product(victimLevel, theft->leastHalfLevels) / 2, 1),
                                      Product(victimLevel, theft->mostLevels));
  const bool byHero = action.who == kHeroFighter;
  // The money is the player's either way: the hero's theft adds to it, an enemy's takes from it.
  core.grants.AddMoney(byHero ? amount : Negated(amount));
  commentary.UpdateMessage(fmt::format("{}触发了{}，金钱{}{}", fight.cuname(action.who),
                                       theft->title, byHero ? '+' : '-', amount));
}

// One plain hit, which is not countered in turn.
void DamageRule::Counter(int defender, int attacker) {
  const BattleUnit& unit = fight.m_units[defender];
  const BattleSkill* manual = FindLast(unit.m_book, kCounterBook);
  if (!manual || !fight.IsStanding(defender)) return;
  // The hero's skills are looked up through core, an enemy's in its own battle unit.
  const bool knowsSkill = defender == kHeroFighter
                              ? core.lookups.SkillCheck(kCounterSkill)
                              : FindLast(unit.m_skill, kCounterSkill) != nullptr;
  // Each level of the book adds 5 percent, so level 4 counters one hit in five.
  if (!knowsSkill || !core.draws.Chance(0.05f * static_cast<float>(manual->Level))) return;

  commentary.UpdateAction(defender, std::string(kCounter));
  commentary.UpdateMessage(fmt::format("{}触发了{}", fight.cuname(defender), kCounter));
  // The action names no skill, so the blow carries no skill effects, but it can still be critical
  // or dodged.
  Hit({.who = defender}, attacker, 3.2f * BNAttack(unit));
}

}  // namespace vantrell

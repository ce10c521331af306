/*
 * Works out what a skill costs a fighter and how strong it is in that fighter's hands. SkillPower
 * starts from the skill's own value at the action's level, adds a share for the matching aptitude
 * and, for skills aimed at the other side, runs each special through WithSpecial. There the
 * bonuses from worn pieces, manuals and the rules in kSpecials are added up, not multiplied
 * together. The rules read the fight through a Caster.
 */
#include "battle/skill_power.h"

namespace vantrell {
namespace {

constexpr std::string_view kSpearSkill = "龙啸穿云枪";
constexpr std::string_view kSpear = "龙啸枪";
constexpr std::string_view kFivePeaksSkill = "五岳剑法";
constexpr std::string_view kFivePeaksInsight = "五岳剑法心得";

// Ties a kind of skill to the fighter's field that strengthens it.
struct Family {
  std::string_view Name;
  int BattleUnit::*aptitude;
};

constexpr std::string_view kInnerArt = "内功";
constexpr Family kFamilies[] = {
    {"拳掌", &BattleUnit::m_quanzhang},  {"刀剑", &BattleUnit::m_daojian},
    {"棍棒", &BattleUnit::m_gunbang},    {"暗器", &BattleUnit::m_anqi},
    {kInnerArt, &BattleUnit::m_neigong},
};

/// A special that draws on something that the fighter has.
struct Affinity {
  std::string_view special;
  std::string_view with;
  float bonus;
};

// For each piece that is worn.
constexpr Affinity kPieceAffinities[] = {
    {"伪君子", "太极剑", 0.15f},      {"太祖神力", "太祖棒", 0.15f},
    {"重剑无锋", "重剑", 0.5f},       {"重剑无锋", "玄铁剑", 0.5f},
    {"青城剑术", "青城剑", 0.2f},     {"冲灵", "冲灵剑", 0.3f},
    {"唐门暗器", "暴雨梨花针", 0.5f}, {"太极生两仪", "太极剑", 0.5f},
    {"太极生两仪", "两仪剑", 0.2f},
};

// For each level of the manual.
constexpr Affinity kManualAffinities[] = {
    {"外家功夫", "强身健体术", 0.025f},
    {"少林内力", "少林心法", 0.025f},
    {"武当内力", "武当心法", 0.025f},
    {"华山内力", "华山心法", 0.025f},
};

/// What the other specials look at.
struct Caster {
  const GameData& gameData;
  const Lookups& lookups;
  const Fight& fight;
  const Action& action;
  // Set from fight and action, so both must stay declared above it. Caster holds only references
  // and must not outlive what it was built from.
  const BattleUnit& unit = fight.m_units[action.who];

  // A worn name that the game data lacks does not count as a weapon.
  bool IsArmed() const {
    return std::ranges::any_of(unit.m_equip, [this](const std::string& name) {
      const Equip* piece = FindLast(gameData.Equip, name);
      return piece && piece->Kind == "武器";
    });
  }

  /// The mean of a value over the other side, the fallen included.
  template <class T>
  float Opposing(T BattleUnit::*value) const {
    // An enemy faces the hero alone, so no mean is needed. For the hero, two enemies with 4000 and
    // 8000 give 6000; at least one enemy is required.
    if (action.who != kHeroFighter) return static_cast<float>(fight.m_units[kHeroFighter].*value);
    float sum = 0;
    for (int who = 1; who < fight.Count(); ++who)
      sum += static_cast<float>(fight.m_units[who].*value);
    return sum / static_cast<float>(fight.Count() - 1);
  }
};

// A negative per turns negative values into a bonus: with per -250 and most 1.5, a value of -250
// gives 1, -500 is held at 1.5, and 100 gives 0.
float Ratio(auto value, float per, float most) {
  return std::clamp(static_cast<float>(value) / per, 0.0f, most);
}

float FivePeaksBonus(const Caster& caster) {
  const int insights = caster.lookups.ItemNum(kFivePeaksInsight);
  // Three insights add 0.15. From five on the count no longer matters, only which skill is used.
  if (insights <= 4) return 0.05f * static_cast<float>(insights);
  return caster.action.actionnow == kFivePeaksSkill ? 0.5f : 0;
}

struct Special {
  std::string_view Name;
  float (*bonus)(const Caster&);
};

// A name may stand both here and in kPieceAffinities, and then both count: 伪君子 with 250 fame and
// one 太极剑 adds 0.5 + 0.15.
constexpr Special kSpecials[] = {
    {"无招胜有招", [](const Caster& c) { return c.IsArmed() ? 0.0f : 3.0f; }},
    {"邪门歪道", [](const Caster& c) { return Ratio(c.unit.m_good, -250, 1.5f); }},
    {"侠之大者", [](const Caster& c) { return Ratio(c.unit.m_fame, 500, 1.5f); }},
    {"伪君子", [](const Caster& c) { return Ratio(c.unit.m_fame, 500, 0.5f); }},
    {"邪恶克星", [](const Caster& c) { return Ratio(c.Opposing(&BattleUnit::m_good), -250, 1); }},
    {"借力打力",
     [](const Caster& c) { return Ratio(c.Opposing(&BattleUnit::m_attack), 10000, 2); }},
    {"四两拨千斤", [](const Caster& c) { return Ratio(c.unit.defense, 5000, 1); }},
    {"黯然销魂", [](const Caster& c) { return 0.02f * static_cast<float>(c.unit.m_level); }},
    {"五岳和鸣", FivePeaksBonus},
};

// Pieces count one by one, so two of the same name add twice. Manuals count by level: 少林心法 at
// level 10 adds 0.25 to 少林内力.
float WithSpecial(float power, std::string_view special, const Caster& caster) {
  for (const std::string& piece : caster.unit.m_equip) {
    for (const Affinity& affinity : kPieceAffinities) {
      if (affinity.special == special && affinity.with == piece) power += affinity.bonus;
    }
  }
  for (const Affinity& affinity : kManualAffinities) {
    if (affinity.special != special) continue;
    for (const BattleSkill& manual : caster.unit.m_book) {
      if (manual.Name == affinity.with) power += affinity.bonus * static_cast<float>(manual.Level);
    }
  }
  // A special without a rule in kSpecials leaves the power as it stands.
  const Special* other = FindLast(kSpecials, special);
  return other ? power + other->bonus(caster) : power;
}

}  // namespace

int BattleSkillMp(const BattleUnit& unit, const Skill& skill, int level) {
  const bool withSpear = skill.Name == kSpearSkill && std::ranges::count(unit.m_equip, kSpear) > 0;
  // The spear divides the cost by ten and the fraction is dropped: 45 becomes 4, and a cost below
  // 10 becomes 0.
  return AtLevel(skill.Mp, level) / (withSpear ? 10 : 1);
}

// Does not check that the cost can be met: SetHp and SetMp stop at 0, so a larger cost simply
// empties the bar.
void PayForSkill(BattleUnit& unit, const Skill& skill, int cost) {
  if (CostsBlood(skill)) {
    unit.SetHp(unit.Hp() - cost);
  } else {
    unit.SetMp(unit.Mp() - cost);
  }
}

float SkillPower(const GameData& gameData, const Lookups& lookups, const Fight& fight,
                 const Action& action, const Skill& skill) {
  const Caster caster{gameData, lookups, fight, action};
  auto power = static_cast<float>(AtLevel(skill.Multi, action.skilllevel));
  if (const Family* family = FindLast(kFamilies, skill.Kind)) {
    // An aptitude of 100 gives 0.5. A multiplier of 2 becomes 2.5, while an inner art of 200 gains
    // 0.5 * 200 and reaches 300.
    const float bonus = 0.005f * static_cast<float>(caster.unit.*family->aptitude);
    // So high a value is an amount, not a multiplier, and grows in proportion.
    power += skill.Kind == kInnerArt && power >= 10 ? bonus * power : bonus;
  }
  // Skills not aimed at the other side keep their aptitude share but get no specials.
  if (skill.Skillobject != kAtEnemies) return power;
  for (const std::string& special : skill.Special) power = WithSpecial(power, special, caster);
  return power;
}

// Rows of the affinity tables are picked up by the loops; a name used directly in the code, such
// as kSpear, has to be added by hand.
void ListSkillPowerNeeds(Needs& needs) {
  needs.AddAll(Needs::kSkill, std::array{kSpearSkill, kFivePeaksSkill});
  needs.Add(Needs::kEquip, kSpear);
  needs.Add(Needs::kItem, kFivePeaksInsight);
  for (const Affinity& affinity : kPieceAffinities) needs.Add(Needs::kEquip, affinity.with);
  for (const Affinity& affinity : kManualAffinities) needs.Add(Needs::kBook, affinity.with);
}

}  // namespace vantrell

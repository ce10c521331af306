#pragma once

#include "battle/fight.h"
#include "core/lookups.h"
#include "core/needs.h"
#include "inventory/levels.h"
#include "inventory/specials.h"

// What a skill costs, and how strong it is in a fighter's hands.
namespace vantrell {

/// The `Skillobject`, and the `Target` of a skill's state, that means the other side.
inline constexpr std::string_view kAtEnemies = "敌人";

/// The cost for this fighter, whose weapon may lower it.
int BattleSkillMp(const BattleUnit& unit, const Skill& skill, int level);
void PayForSkill(BattleUnit& unit, const Skill& skill, int cost);

/// The multiplier of the attack, or the amount of a heal or a drain: the skill's own at the
/// action's level, with the fighter's aptitude and the skill's special effects.
float SkillPower(const GameData& gameData, const Lookups& lookups, const Fight& fight,
                 const Action& action, const Skill& skill);

void ListSkillPowerNeeds(Needs& needs);

}  // namespace vantrell

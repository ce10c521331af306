#pragma once

#include <string>

#include "core/records.h"

// What a skill does, in words. The effects themselves belong to the battle.
namespace vantrell {

/// What the player calls a battle state.
std::string_view StateName(std::string_view key);

/// Cost, effect, states, targets and hits at its current level, each after a line break.
std::string SkillEffectText(const Skill& skill);
std::string SkillProgressText(const Skill& skill);
/// Each special effect after a line break.
std::string SkillSpecialText(const Skill& skill);

}  // namespace vantrell

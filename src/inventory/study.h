#pragma once

#include "core/core.h"

// Studying manuals and choosing the battle set. An index is one into the save's list; a refusal
// is a toast.
namespace vantrell {

inline constexpr int kBattleSetSize = 20;
/// The `Book::Learn` that changes the hero instead of teaching a skill.
inline constexpr std::string_view kSelfMutilation = "挥刀自宫";

/// Spends skill points on the manual's next level.
void BookUse(Core& core, int index);

bool IsInBattleSet(const Character& hero, int index);
void SkillUse(Core& core, int index);
void SkillUnUse(Character& hero, int index);

}  // namespace vantrell

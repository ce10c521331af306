#pragma once

#include <span>

#include "playthrough/journal.h"

// What the journals of several runs add up to. The tables are Markdown.

namespace vantrell::playthrough {

/// Each mission with the median level, game day and minutes of play at its end.
std::string PaceTable(std::span<const Journal> journals);

/// Each story battle with how often it was won.
std::string BattleTable(std::span<const Journal> journals);

/// Each tier of the dungeon with the share of its battles that were won at each level.
std::string DungeonTable(std::span<const Journal> journals);

/// The things that took longest to repeat.
std::string ChoreTable(std::span<const Journal> journals);

/// The story's blocks that no run entered, as "file:line names".
std::vector<std::string> UnreachedBlocks(std::span<const Journal> journals);

}  // namespace vantrell::playthrough

#pragma once

#include <span>

#include "core/battle_unit.h"
#include "core/core.h"

// What beaten enemies yield.
namespace vantrell {

struct Earnings {
  Tally experience;
  Tally money;
};

/// Advances bounties, lets a beaten master teach, and returns the names of the dropped items.
std::vector<std::string> BattleReward(Core& core, std::span<const BattleUnit> enemies);

Earnings DrawEarnings(Draws& draws, std::span<const BattleUnit> enemies, bool inDungeon);
/// The equipment points, or the martial coins, for a victory in a tier of the dungeon.
int DrawDungeonPay(Draws& draws, int tier);

void ListSpoils(Needs& needs);

}  // namespace vantrell

#pragma once

#include <string>
#include <vector>

#include "inventory/rewards.h"

// What a treasure hunt of tier 0, 1 or 2 finds.
namespace vantrell {

/// The templates within ten levels of the hero.
std::vector<const Equip*> TreasureEquipPool(const GameData& gameData, int heroLevel);
/// The names that one hunt draws its items from; never empty.
std::vector<std::string> TreasureItemPool(const GameData& gameData, int tier, Draws& draws);
/// Money, then equipment, then items.
std::vector<Reward> DrawTreasure(const GameData& gameData, int tier, int heroLevel, Draws& draws);

void ListTreasureNeeds(Needs& needs);

}  // namespace vantrell

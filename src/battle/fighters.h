#pragma once

#include "battle/fight.h"
#include "core/roots.h"

// Turns the records of a game into fighters.
namespace vantrell {

/// As wounded as the hero is, and with the effects of food, drink and tonics.
BattleUnit HeroFighter(const SaveData& saveData);
/// At full HP and MP.
BattleUnit EnemyFighter(const Npc& npc);
BattleUnit PracticeDummy();

/// The pills that an enemy of that level happens to carry.
PillStock DrawPills(Draws& draws, int level, bool isArena);

/// One battle's worth of the hero's food, drink and tonics wears off.
void WearOff(Character& hero);

}  // namespace vantrell

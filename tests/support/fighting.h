#pragma once

#include "battle/terms.h"
#include "support/player.h"

namespace vantrell {

/// Lets time pass until the battle waits for the hero's command, and says whether it came to that
/// before the battle was decided.
bool AwaitHeroTurn(Player& player);

/// Fights the open battle by tapping, as a sensible player would: medicine when low, else the
/// strongest skill that can be paid for, on the weakest enemies. Closes the result box, unless the
/// game has ended, and returns how it went.
BattleState FightToTheEnd(Player& player);

}  // namespace vantrell

#pragma once

#include <string_view>
#include <vector>

#include "core/battle_unit.h"

// The fourteen battle states. A layer lasts for one of its holder's own actions.
namespace vantrell {

/// All of them without a layer, the good ones first.
std::vector<BattleBuff> FreshStates();

int Layers(const BattleUnit& unit, std::string_view state);

/// What the states do at the end of their holder's action; then each loses a layer.
void TickStates(BattleUnit& unit);

}  // namespace vantrell

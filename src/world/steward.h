#pragma once

#include "core/needs.h"
#include "core/records.h"
#include "platform/draws.h"

namespace vantrell {

/// The name of that house's steward.
std::string StewardOf(std::string_view house);
bool IsSteward(std::string_view person);

/// Rolls a new house's steward.
Npc GenerateSteward(std::string name, Draws& draws);
void ListStewardNeeds(Needs& needs);

}  // namespace vantrell

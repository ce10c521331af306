#pragma once

#include "core/roots.h"
#include "tools/report.h"

namespace vantrell {

/// Wherever a rule draws from the catalogue, there is something to draw. Asks the rules' own
/// functions, so that a window cannot change without this knowing.
void CheckPools(const GameData& catalogue, Report& report);

}  // namespace vantrell

#pragma once

#include <string_view>

#include "core/roots.h"
#include "flowchart/script.h"
#include "tools/report.h"

namespace vantrell {

/// One level for each fight: where a scene names a level in orange, its mission's targets advise
/// that level, and where the guide names a person beside a level, the scenes give that level for
/// them. `guide` is the letter's text, and `guideName` what a report calls it.
void CheckAdvisedLevels(const flowchart::Script& script, const GameData& catalogue,
                        std::string_view guide, std::string_view guideName, Report& report);

}  // namespace vantrell

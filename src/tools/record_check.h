#pragma once

#include "core/roots.h"
#include "tools/report.h"

namespace vantrell {

/// Each record is well formed, each name it holds leads somewhere, and the places make one tree.
void CheckRecords(const GameData& catalogue, Report& report);

}  // namespace vantrell

#pragma once

#include <string>
#include <vector>

#include "core/roots.h"
#include "platform/draws.h"

namespace vantrell {

/// A day's goods with their prices: five of the catalogue's first eight.
std::vector<LimitNum> MarketNew(const GameData& gameData, Draws& draws);

/// The stories behind the day's booms and slumps.
std::string MarketNews(const GameData& gameData, const std::vector<LimitNum>& today);

}  // namespace vantrell

#pragma once

#include <string_view>

#include "core/records.h"
#include "platform/text.h"

// The items that one activity hands out and another takes in.

namespace vantrell {

inline constexpr std::string_view kTreasureTicket = "寻宝券";

/// An idle card is named after an enemy, followed by this.
inline constexpr std::string_view kIdleCard = "挂机卡";

inline bool IsIdleCard(const Item& item) { return Contains(item.Name, kIdleCard); }

}  // namespace vantrell

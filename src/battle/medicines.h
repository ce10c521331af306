#pragma once

#include "battle/fight.h"
#include "core/needs.h"

namespace vantrell {

/// The kind of the items that are used in battle, and only there.
inline constexpr std::string_view kMedicineKind = "丹药";

/// What a medicine does to a fighter; nothing, when the name is of none.
void TakeMedicine(Fight& fight, Draws& draws, int who, std::string_view name);

void ListMedicines(Needs& needs);

}  // namespace vantrell

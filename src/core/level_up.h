#pragma once

#include "core/core.h"

namespace vantrell {

/// The experience that takes the hero from `level` to the next.
int ExpNeed(int level);

/// Spends the experience for one level, or toasts why not. Says whether the hero has risen.
bool CharacterUpgrade(Core& core);

}  // namespace vantrell

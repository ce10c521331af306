#pragma once

#include "core/core.h"

namespace vantrell {

/// Robs the temple's bookshelf. Always ends by sending one of `BookshelfMessages`.
void FlowSteal(Core& core);

std::vector<std::string> BookshelfMessages();

}  // namespace vantrell

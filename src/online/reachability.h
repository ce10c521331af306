#pragma once

#include "core/core.h"

namespace vantrell {

/// Whether the device has a network, or needs none because the backend runs on it. Toasts if not.
bool IsNetworkReachability(Core& core);

}  // namespace vantrell

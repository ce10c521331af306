#pragma once

#include "core/core.h"
#include "world/travel.h"

namespace vantrell {

/// The story's command `FlowEnd`: checks, takes and answers at the end of a block, by a key.
class EndHandler {
 public:
  EndHandler(Core& core, Travel& travel);

 private:
  void FlowEnd();
  void BeginFirstDay();

  Core& core;
  Travel& travel;
};

}  // namespace vantrell

#pragma once

#include "world/travel.h"

namespace vantrell {

/// The story's commands for fixed places: the martial school, the inn, the temple and the cave.
class LocalServices {
 public:
  LocalServices(Core& core, Travel& travel);

  static void ListNeeds(Needs& needs);

 private:
  void FlowLearn();
  void RestCheck();
  void ShaoXiangCheck();
  void CaveGive();

  Core& core;
  Travel& travel;
};

}  // namespace vantrell

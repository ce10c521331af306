#pragma once

#include "world/end_keys.h"
#include "world/missions.h"
#include "world/travel.h"

namespace vantrell {

/// The story's command `FlowEnd`: checks, takes and answers at the end of a block, by a key.
class EndHandler {
 public:
  EndHandler(Core& core, Travel& travel, Missions& missions);

  static void ListNeeds(Needs& needs);

 private:
  void FlowEnd();
  void Perform(const EndEffect& effect);
  void HideThief(std::string_view place);
  Routine SettleBook(std::string mission);

  Core& core;
  Travel& travel;
  Missions& missions;
  int fojingnum = 0;  // sortings so far; not saved
  Routines routines{core.frames};
};

}  // namespace vantrell

#pragma once

#include "core/core.h"
#include "online/calls.h"

namespace vantrell {

/// Looks this device up in the backend's ban list, once, shortly after the scene has begun.
class DeviceBan {
 public:
  DeviceBan(Core& core, Calls& calls) : core(core), calls(calls) { routines.Start(Views()); }

  void Tick();

  /// In every frame once the device is known to be banned; the player has been told.
  Signal<> banned;

 private:
  Routine Views();
  void LookUp();

  Core& core;
  Calls& calls;
  bool cloudblock = false;
  Routines routines{core.frames};
};

}  // namespace vantrell

#pragma once

#include "core/core.h"
#include "online/network_time.h"

namespace vantrell {

/// The first step of whatever goes by the wall clock: it is refused without a network.
class NetworkGate {
 public:
  NetworkGate(Core& core, NetworkTime& time) : core(core), time(time) {}

  /// Toasts why not, or asks for the network's time without waiting for it.
  bool Passes();

 private:
  Core& core;
  NetworkTime& time;
  Routines routines{core.frames};
};

}  // namespace vantrell

#pragma once

#include "core/core.h"

namespace vantrell {

/// The time as a web time service last told it.
class NetworkTime {
 public:
  explicit NetworkTime(Core& core) : core(core) {}

  /// Asks the service. Without a good answer `datetime` stays as it is, and nothing is said.
  Routine GetTime();

  DateTime datetime = kNever;  // it does not move between answers

 private:
  Core& core;
};

}  // namespace vantrell

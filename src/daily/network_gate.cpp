/*
 * Starts a time request once a network is found; callers continue without its result.
 */
#include "daily/network_gate.h"

#include "online/reachability.h"

namespace vantrell {

bool NetworkGate::Passes() {
  if (!IsNetworkReachability(core)) {
    core.feedback.InfoShow("请连接网络！");
    return false;
  }
  routines.Start(time.GetTime());
  return true;
}

}  // namespace vantrell

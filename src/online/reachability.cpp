/*
 * Lets online actions go ahead when the backend is local or the network is connected, and
 * otherwise toasts.
 */
#include "online/reachability.h"

#include "platform/network.h"

namespace vantrell {

bool IsNetworkReachability(Core& core) {
  const Platform& platform = core.platform;
  if (IsOnThisMachine(platform.settings.cloudServer) || platform.network->IsConnected())
    return true;
  core.feedback.InfoShow("当前没有联网，请您先联网后再进行操作！");
  return false;
}

}  // namespace vantrell

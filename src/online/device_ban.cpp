/*
 * One query, sent five seconds in, sets a flag from the device's rows; while it is set, Tick
 * repeats the message and the signal at each call.
 */
#include "online/device_ban.h"

#include "online/account.h"

namespace vantrell {
namespace {

constexpr int kIncidentsForgiven = 3;

}  // namespace

void DeviceBan::Tick() {
  if (!cloudblock) return;
  core.feedback.OpenCheck("异常次数过多，设备已被封禁！");
  banned.Emit();
}

Routine DeviceBan::Views() {
  co_await Seconds(5);
  LookUp();
}

void DeviceBan::LookUp() {
  calls.Query<LimitTable>({.where = {{"Identity", core.platform.DeviceIdentifier()}}},
                          {.prefix = kQueryFailed}, [this](const auto& rows) {
                            // The count must exceed the limit: 3 passes, 4 bans.
                            cloudblock = std::ranges::any_of(rows, [](const LimitTable& row) {
                              return Amount(row.Times) > kIncidentsForgiven;
                            });
                          });
}

}  // namespace vantrell

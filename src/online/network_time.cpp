/*
 * Asks a web service for the time and turns its reply into a `DateTime` shifted by the device's
 * zone offset. `GetTime` waits frame by frame for the call, and `ReadTime` parses the body or
 * rejects it.
 */
#include "online/network_time.h"

#include <charconv>
#include <ctime>

#include "platform/network.h"
#include "platform/text.h"

namespace vantrell {
namespace {

constexpr const char* kTimePath = "/cgi-bin/gts/time5a.pr?a=1";

/// A reply is two characters and the milliseconds since 1970.
std::optional<DateTime> ReadTime(std::string_view reply) {
  // `Prefix` bounds the cut, so a reply shorter than two characters leaves no digits, which fails
  // the parse below, instead of making `substr` throw.
  const std::string_view digits = Trim(reply.substr(Prefix(reply, 2).size()));
  std::uint64_t milliseconds = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), milliseconds);
  if (error != std::errc() || end != digits.end()) return std::nullopt;

  const std::time_t epoch = 0;
  std::tm local{};
  localtime_r(&epoch, &local);
  const DateTime moment =
      DateTime{std::chrono::seconds{local.tm_gmtoff}} + std::chrono::seconds{milliseconds / 1000};
  // Later years would need five digits, which the fixed-width text of `DateTimeText` has no room
  // for.
  if (moment >= MakeDateTime(10000, 1, 1)) return std::nullopt;
  return moment;
}

}  // namespace

Routine NetworkTime::GetTime() {
  const Settings& settings = core.platform.settings;
  const HttpCall call(
      *core.platform.network,
      {.server = settings.timeServer.empty() ? settings.cloudServer : settings.timeServer,
       .path = kTimePath});
  while (!call.IsDone()) co_await EndOfFrame();
  if (call.Reply().IsGood()) datetime = ReadTime(call.Reply().body).value_or(datetime);
}

}  // namespace vantrell

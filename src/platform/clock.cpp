/*
 * Writes and reads moments in one fixed text layout and tells the current time. `Now` gives local
 * time in whole seconds, from the simulated moment if there is one and from the system otherwise.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <ctime>

#include "platform/numbers.h"

namespace vantrell {

namespace chrono = std::chrono;

std::string DateTimeText(DateTime moment) {
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss time{moment - midnight};
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()},
                     unsigned{date.day()}, int{date.year()}, time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
  if (text.size() != std::string_view("MM/DD/YYYY hh:mm:ss").size()) return std::nullopt;
  // The length check above keeps these positions inside the text. A field that is no number
  // becomes 0, and the comparison below then rejects the text. So is 02/30/2024, since no moment
  // is written that way.
  const auto field = [&](int at, int size) { return ParseInt(text.substr(at, size)).value_or(0); };
  const DateTime moment =
      MakeDateTime(field(6, 4), field(0, 2), field(3, 2), field(11, 2), field(14, 2), field(17, 2));
  // Anything out of range or out of place would be written differently.
  if (DateTimeText(moment) != text) return std::nullopt;
  return moment;
}

DateTime Clock::Now() const {
  if (simulated) return chrono::floor<chrono::seconds>(*simulated);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime{chrono::seconds{now + local.tm_gmtoff}};
}

void Clock::Advance(float seconds) {
  // Does nothing on the system clock, which moves by itself.
  if (simulated) *simulated += chrono::duration<double>{seconds};
}

}  // namespace vantrell

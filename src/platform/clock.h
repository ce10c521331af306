#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

/// A reading of the device's wall clock: local time, without a zone.
using DateTime = std::chrono::local_seconds;

constexpr DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                int second = 0) {
  namespace chrono = std::chrono;
  return chrono::local_days{chrono::year{year} / month / day} + chrono::hours{hour} +
         chrono::minutes{minute} + chrono::seconds{second};
}

/// What a date-time holds before anything has set it.
inline constexpr DateTime kNever = MakeDateTime(1, 1, 1);

/// Month first, as in "03/05/2024 14:07:09".
std::string DateTimeText(DateTime moment);
std::optional<DateTime> ParseDateTime(std::string_view text);

/// The device's wall clock, until a test sets it; from then on it moves only with the frames.
class Clock {
 public:
  DateTime Now() const;
  void Set(DateTime moment) { simulated = moment; }
  void Advance(float seconds);

 private:
  std::optional<std::chrono::local_time<std::chrono::duration<double>>> simulated;
};

}  // namespace vantrell

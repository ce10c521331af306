#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <type_traits>

#include "platform/numbers.h"

namespace vantrell {

struct IntLimits {
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();
};

struct DoubleLimits {
  double least = -1e300;  // far from any game value, and still a number when written and read
  double most = 1e300;
};

/// A record's number whose every change is kept within limits; sums stop there and never wrap.
/// Until it is first set it holds 0, whatever the limits.
template <const auto& kLimits>
class Bounded {
 public:
  using Value = std::remove_const_t<decltype(kLimits.least)>;
  static constexpr bool kWhole = std::is_integral_v<Value>;

  constexpr Bounded() = default;
  constexpr Bounded(Value start) : value(std::clamp(start, kLimits.least, kLimits.most)) {}
  constexpr operator Value() const { return value; }

  constexpr Bounded& operator=(Value next) { return *this = Bounded(next); }
  constexpr Bounded& operator+=(Value change) { return *this = Narrow(Wide{value} + change); }
  constexpr Bounded& operator-=(Value change) { return *this = Narrow(Wide{value} - change); }

  // A fraction becomes a whole number through `Truncate`, which saturates.
  void operator=(std::floating_point auto) requires kWhole = delete;
  void operator+=(std::floating_point auto) requires kWhole = delete;
  void operator-=(std::floating_point auto) requires kWhole = delete;

 private:
  using Wide = std::conditional_t<kWhole, std::int64_t, double>;

  static constexpr Value Narrow(Wide wide) {
    return static_cast<Value>(std::clamp<Wide>(wide, kLimits.least, kLimits.most));
  }

  Value value = 0;
};

inline constexpr IntLimits kAnyInt;

/// An `int` that saturates.
using Tally = Bounded<kAnyInt>;

}  // namespace vantrell

template <const auto& kLimits>
struct fmt::formatter<vantrell::Bounded<kLimits>>
    : fmt::formatter<typename vantrell::Bounded<kLimits>::Value> {};

#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

/// The general form: at most 15 significant digits, no trailing zeros, "1E-05" when very small.
std::string General(double value);
/// The general form of a single-precision number, with at most 7 significant digits.
std::string General(float value);
/// A hundred times the share in the general form, and "%".
std::string Percent(double share);
/// Exactly two decimals, cut from the general form; a dropped half raises the last digit.
std::string TwoDecimals(double value);
std::string TwoDecimals(float value);

/// A signed decimal integer, with spaces around it at most.
std::optional<int> ParseInt(std::string_view text);

/// The nearest `int` to a wider integer. Sums and products of game values go through here, worked
/// out in 64 bits, so that they stop at the ends instead of wrapping.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int Sum(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int Product(int a, int b) { return Saturate(std::int64_t{a} * b); }
constexpr int Negated(int value) { return Saturate(-std::int64_t{value}); }

/// The whole part, toward zero, stopping at the ends of `int`. Not a number gives 0.
int Truncate(double value);

}  // namespace vantrell

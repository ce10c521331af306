/*
 * Turns numbers into text and back, and keeps conversions to `int` within its range. The float
 * overloads widen to double and rely on fewer digits to hide what the widening brings out, so that
 * 0.1f gives "0.1".
 */
#include "platform/numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace vantrell {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

std::string GeneralWith(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Also catches negative zero, which would otherwise come out as "-0".
  if (value == 0) return "0";
  char buffer[32];
  char* end =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, digits).ptr;
  std::replace(buffer, end, 'e', 'E');
  return {buffer, end};
}

// Adds one to a string of digits, carrying through nines: "199" becomes "200", "99" becomes "100",
// and an empty string becomes "1".
void Increment(std::string& digits) {
  auto digit = digits.rbegin();
  for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
  if (digit == digits.rend()) {
    digits.insert(0, 1, '1');
  } else {
    ++*digit;
  }
}

// Rounds the decimal digits rather than the binary value: 1.005 is "1.01", as a reader expects.
std::string TwoDecimalsWith(double value, int precision) {
  if (!std::isfinite(value)) return GeneralWith(value, precision);
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
  const std::size_t mark = scientific.find('e');
  // The number of digits down to the hundredths. 1.005 has exponent 0 and keeps 3: "1005" is cut
  // to "100", raised by its 5 to "101", and printed as "1.01". Below 0.001 the count is negative
  // and no digits are left.
  const int kept = *ParseInt(std::string_view(scientific).substr(mark + 1)) + 3;

  std::string hundredths;
  if (kept >= 0) {
    hundredths = scientific.substr(0, mark).erase(1, 1);
    hundredths.resize(kept + 1, '0');
    const bool raise = hundredths.back() >= '5';
    hundredths.pop_back();
    if (raise) Increment(hundredths);
  }
  // A value that rounds to zero loses its sign: -0.004 gives "0.00".
  const bool negative = value < 0 && hundredths.find_first_not_of('0') != std::string::npos;
  std::string text = fmt::format("{}{:0>3}", negative ? "-" : "", hundredths);
  return text.insert(text.size() - 2, ".");
}

}  // namespace

std::string General(double value) { return GeneralWith(value, kDoubleDigits); }
std::string General(float value) { return GeneralWith(value, kSingleDigits); }
std::string Percent(double share) { return General(share * 100) + "%"; }
std::string TwoDecimals(double value) { return TwoDecimalsWith(value, kDoubleDigits); }
std::string TwoDecimals(float value) { return TwoDecimalsWith(value, kSingleDigits); }

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus, so a plus is dropped here, except in "+-5", which must
  // stay refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through the clamp, and casting it or a value outside `int` is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace vantrell

/*
 * Fixes by example how numbers and dates are written and read, how integer arithmetic behaves at
 * its limits, and which values a whole draw can give.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "platform/clock.h"
#include "platform/draws.h"

namespace vantrell {
namespace {

TEST(NumbersTest, GeneralForm) {
  EXPECT_EQ(General(0.15 * 100), "15");
  // Widening keeps the float's error, and fifteen significant digits are enough to show it.
  EXPECT_EQ(General(double{0.99f} * 100), "99.0000009536743");
  EXPECT_EQ(General(0.0001), "0.0001");
  EXPECT_EQ(General(0.00001), "1E-05");
  EXPECT_EQ(General(1e15), "1E+15");
  EXPECT_EQ(General(-0.0), "0");
  EXPECT_EQ(General(0.392f), "0.392");
  // A float gets seven significant digits, so 12345678 is rounded.
  EXPECT_EQ(General(12345678.0f), "1.234568E+07");
}

TEST(NumbersTest, TwoDecimalsRoundsTheDigitsThatAReaderSees) {
  // The double nearest to 1.005 lies slightly below it, so rounding the binary value would give
  // 1.00; the decimal digits give 1.01. A result of zero has no minus sign.
  const std::pair<double, const char*> cases[] = {{35, "35.00"},    {12.345, "12.35"},
                                                  {1.005, "1.01"},  {99.995, "100.00"},
                                                  {0.005, "0.01"},  {0.0004, "0.00"},
                                                  {-0.001, "0.00"}, {-2.675, "-2.68"},
                                                  {0, "0.00"},      {1e16, "10000000000000000.00"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(TwoDecimals(value), text);
}

TEST(NumbersTest, NothingWraps) {
  EXPECT_EQ(Sum(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(Product(INT_MIN, 2), INT_MIN);
  EXPECT_EQ(Negated(INT_MIN), INT_MAX);
  EXPECT_EQ(Truncate(1e30), INT_MAX);
  EXPECT_EQ(Truncate(-2.9), -2);
  EXPECT_EQ(Truncate(NAN), 0);
  // 2147483648 is INT_MAX + 1: parsing refuses it, where the arithmetic above stops at the limit.
  for (const char* text : {"", "1.5", "12个", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text));
  EXPECT_EQ(ParseInt(" -9 "), -9);
}

TEST(DateTimeTest, ReadsOnlyWhatItWrites) {
  EXPECT_EQ(DateTimeText(kNever), "01/01/0001 00:00:00");
  EXPECT_EQ(ParseDateTime("03/05/2024 14:07:09"), MakeDateTime(2024, 3, 5, 14, 7, 9));
  // A day missing from its month, an hour of 24, a month of 13, another layout and a missing time.
  for (const char* text : {"02/30/2024 14:07:09", "03/05/2024 24:07:09", "13/05/2024 14:07:09",
                           "2024-03-05 14:07:09", "03/05/2024"}) {
    EXPECT_FALSE(ParseDateTime(text)) << text;
  }
}

TEST(DrawsTest, AWholeDrawLeavesOutItsUpperBound) {
  Draws draws(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(draws.Range(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty or reversed range gives its lower bound.
  EXPECT_EQ(draws.Range(5, 5), 5);
  EXPECT_EQ(draws.Range(5, 2), 5);
}

}  // namespace
}  // namespace vantrell

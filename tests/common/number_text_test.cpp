// Number text: the leading decimal number of a text, plain decimal text back, hundredths.

#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using common::addToNumberText;
using common::fromHundredths;
using common::numberText;
using common::numberValue;
using common::toHundredths;

// The cases show where reading stops. It ends at the first character that can't continue a decimal
// number, so "1,000" gives 1, "1e5" gives 1 and "1.2.3" gives 1.2. Blanks and tabs may come before
// the number, but "\n5" gives 0. A sign must be followed by digits or a dot and digits, so "-",
// "-.", "--5" and "- 5" all give 0.
TEST(NumberValue, ReadsTheLeadingDecimalNumber) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"1,000", 1},
      {" 2500", 2500},
      {"\t 7", 7},
      {"-500", -500},
      {"+42", 42},
      {"12abc", 12},
      {"1e5", 1},
      {".5", 0.5},
      {"5.", 5},
      {"-.25", -0.25},
      {"3.75 kg", 3.75},
      {"0.29", 0.29},
      {"007", 7},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"--5", 0},
      {"- 5", 0},
      {"5 6", 5},
      {"1.2.3", 1.2},
      {"\n5", 0},
      {"$5", 0},
      {"2147483648", 2147483648.0},
      {"0.1", 0.1},
      {"  -0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(numberValue(c.text), c.value) << '"' << c.text << '"';
}

// Nine followed by 400 zeros is past a double's range; it gives the largest finite double, or its
// negative. A value too small for a double gives 0. Any negative zero comes back with its sign bit
// clear.
TEST(NumberValue, NeverGivesNegativeZeroOrInfinity) {
  EXPECT_FALSE(std::signbit(numberValue("-0")));
  EXPECT_FALSE(std::signbit(numberValue("-0.000")));
  const std::string huge = "9" + std::string(400, '0');
  EXPECT_EQ(numberValue(huge), std::numeric_limits<double>::max());
  EXPECT_EQ(numberValue("-" + huge), -std::numeric_limits<double>::max());
  EXPECT_EQ(numberValue("0." + std::string(400, '0') + "1"), 0.0);
}

// Numbers are written in full with no exponent: 1e21 gives twenty-two digits and 1e-7 gives
// "0.0000001". The sum 0.1 + 0.2 keeps the digits that tell it apart from 0.3. NaN and -0 are both
// written as "0".
TEST(NumberText, WritesPlainDecimalText) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {3, "3"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {0.29, "0.29"},
      {1e21, "1000000000000000000000"},
      {1e-7, "0.0000001"},
      {123456789012, "123456789012"},
      {0.1 + 0.2, "0.30000000000000004"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// Every value must read back exactly, from the smallest subnormal 5e-324 up to 1e300. Infinity is
// written as text that reads back as the largest finite double, which matches the clamping test
// above.
TEST(NumberText, RoundTripsThroughNumberValue) {
  for (const double value : {0.1, 2.675, -1234.5678, 1e-10, 98765432109876.5, 1e300, 5e-324}) {
    EXPECT_EQ(numberValue(numberText(value)), value) << numberText(value);
  }
  EXPECT_EQ(numberValue(numberText(std::numeric_limits<double>::infinity())),
            std::numeric_limits<double>::max());
}

// The step is added to the leading number and the sum is written as plain text. Text with no
// number counts as 0, so "" and "abc" become "1". Anything after the number is dropped and leading
// zeros go, so " 9x" becomes "10", "1,000" becomes "2" and "05" becomes "6".
TEST(AddToNumberText, AddsToTheLeadingNumber) {
  const struct {
    std::string text;
    double step;
    std::string result;
  } cases[] = {
      {"7", 1, "8"},  {"31", 1, "32"},  {"1950", 1, "1951"}, {"", 1, "1"},        {"abc", 1, "1"},
      {"05", 1, "6"}, {" 9x", 1, "10"}, {"-1", 1, "0"},      {"2.5", -3, "-0.5"}, {"1,000", 1, "2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(addToNumberText(c.text, c.step), c.result) << '"' << c.text << '"';
}

// The value is floored, not rounded. In a double, 0.29 times 100 is just under 29, so it stores
// "28". For the same reason "1.005" stores 100. Negative values floor away from zero: "-0.29"
// stores -29 and "-0.001" stores -1. "7,5" is read as 7 alone, so it stores 700.
TEST(Hundredths, StoresTheFloorOfOneHundredTimes) {
  const struct {
    std::string typed, stored;
  } cases[] = {
      {"2.5", "250"},   {"0.29", "28"},    {"-0.29", "-29"}, {"0", "0"},
      {"", "0"},        {"abc", "0"},      {"10", "1000"},   {"0.01", "1"},
      {"1.005", "100"}, {" 3.456", "345"}, {"7,5", "700"},   {"-0.001", "-1"},
  };
  for (const auto& c : cases) EXPECT_EQ(toHundredths(c.typed), c.stored) << '"' << c.typed << '"';
}

// The stored count is divided by 100 and written in its shortest form, so "28" shows as "0.28" and
// "1000" as "10", with no trailing zeros. Empty stored text shows as "0".
TEST(Hundredths, ShowsTheShortestTextOfOneHundredth) {
  const struct {
    std::string stored, shown;
  } cases[] = {
      {"250", "2.5"}, {"10", "0.1"},    {"0", "0"}, {"28", "0.28"}, {"1", "0.01"},
      {"1000", "10"}, {"-29", "-0.29"}, {"", "0"},  {"33", "0.33"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fromHundredths(c.stored), c.shown) << '"' << c.stored << '"';
}

}  // namespace

// This test sits outside the anonymous namespace. Its cases run up to the largest 64-bit unsigned
// value, which must come out as seven comma-separated groups.
TEST(GroupedCount, GroupsThousandsByCommas) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {32767, "32,767"},
      {262144000, "262,144,000"},
      {18446744073709551615ull, "18,446,744,073,709,551,615"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(common::groupedCount(count), text) << count;
}

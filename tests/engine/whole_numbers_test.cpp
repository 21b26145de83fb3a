/*
 * Checks two ways of turning a double into an integer and a sum that stops at the ends of int. One
 * table of numbers runs through both conversions: Whole gives a value back just for a whole number
 * that the type can hold, while Saturated drops the fraction, limits the result to the range and
 * gives nothing for NaN.
 */
#include "engine/whole_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t kMost64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast64 = std::numeric_limits<std::int64_t>::min();
// Equals 0x3p61, three quarters of the way from zero to 2^63, so a large number well inside the
// range must come through unchanged.
constexpr std::int64_t kThreeEighths = std::int64_t{3} << 61;

// The edges of the range, where a cast goes wrong, are powers of two that a double holds exactly.
TEST(WholeNumbers, AreTakenOnlyWithinRangeOrSaturateAtItsEnds) {
  const struct {
    double number;
    std::optional<std::int64_t> whole;
    std::optional<std::int64_t> saturated;
  } cases[] = {
      {-0x1p63, kLeast64, kLeast64},          {0x1p63, std::nullopt, kMost64},
      {0x3p61, kThreeEighths, kThreeEighths}, {-2.5, std::nullopt, -2},
      {1e300, std::nullopt, kMost64},         {-kInfinity, std::nullopt, kLeast64},
      {kNaN, std::nullopt, std::nullopt},
  };
  for (const auto& [number, whole, saturated] : cases) {
    EXPECT_EQ(Whole<std::int64_t>(number), whole) << number;
    EXPECT_EQ(Saturated<std::int64_t>(number), saturated) << number;
  }
  // The range of int is lopsided: 2^31 is one above its greatest value, but -2^31 is its least.
  EXPECT_EQ(Whole<int>(0x1p31), std::nullopt);
  EXPECT_EQ(Whole<int>(-0x1p31), std::numeric_limits<int>::min());
  // Dropping the fraction brings 255.9 to 255 and -0.9 to 0, both of which fit.
  EXPECT_EQ(Saturated<std::uint8_t>(255.9), 255);
  EXPECT_EQ(Saturated<std::uint8_t>(-0.9), 0);
  EXPECT_EQ(Saturated<std::uint64_t>(0x1p64), std::numeric_limits<std::uint64_t>::max());
}

TEST(WholeNumbers, ASumStopsAtTheEndsOfTheRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Terms of opposite sign cannot overflow, so the two ends add up to -1, while 3'000'000'000
  // passes 2'147'483'647 and stops there.
  const std::array<int, 3> cases[] = {
      {2, 3, 5},
      {kMost, 1, kMost},
      {kMost - 1, 1, kMost},
      {kLeast, -1, kLeast},
      {kLeast, kMost, -1},
      {1'000'000'000, 2'000'000'000, kMost},
  };
  for (const auto& [first, second, sum] : cases) {
    EXPECT_EQ(SaturatedSum(first, second), sum) << first << " + " << second;
  }
}

}  // namespace
}  // namespace engine

/*
 * Checks the tables of dots for the connecting puzzle without running the game: how many dots each
 * level has, that they can be seen and touched apart, and that the first step heads right.
 * Distances are in screen units, with y growing upwards.
 */
#include "game/puzzles/dot_layouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

using engine::Vec2;

constexpr double kDotSize = 22;
constexpr double kSpare = 3;
constexpr Vec2 kScreen{480, 320};
constexpr Vec2 kCounterTopLeft{378, 280};

TEST(DotLayouts, HaveTheirLevelsNumbersOfDots) {
  std::vector<std::size_t> counts;
  for (const DotLayout& layout : DotLayouts()) counts.push_back(layout.dots.size());
  EXPECT_THAT(counts, testing::ElementsAre(6, 15, 12, 16, 22, 26, 34, 43, 28));
}

TEST(DotLayouts, KeepEveryDotOnScreenAndClearOfTheCounterAndTheOtherDots) {
  constexpr Vec2 kHalf{kDotSize / 2, kDotSize / 2};
  for (const DotLayout& layout : DotLayouts()) {
    for (std::size_t i = 0; i < layout.dots.size(); ++i) {
      SCOPED_TRACE(testing::Message() << layout.stage << ", dot " << i + 1);
      // Puts the dot where it appears on screen. The shifts are the same for a whole layout, so
      // the gaps below can do without them.
      const Vec2 centre = layout.dots[i] + layout.dotShift - Vec2{0, layout.offSet};
      const Vec2 low = centre - kHalf;
      const Vec2 high = centre + kHalf;
      EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= kScreen.x && high.y <= kScreen.y);
      // A dot meets the counter's corner if it passes both edges. With a half size of 11, a centre
      // at x 367 or less, or at y 269 or less, keeps clear.
      EXPECT_FALSE(high.x > kCounterTopLeft.x && high.y > kCounterTopLeft.y);
      for (const Vec2 other : layout.dots.first(i)) {
        const Vec2 gap = layout.dots[i] - other;
        // One axis with a gap of 25 is enough: 25 across and 0 up passes, 24 and 24 does not.
        EXPECT_GE(std::max(std::abs(gap.x), std::abs(gap.y)), kDotSize + kSpare);
      }
    }
  }
}

TEST(DotLayouts, SetOffToTheRightAsTheStartMarkerPoints) {
  for (const DotLayout& layout : DotLayouts()) {
    const Vec2 step = layout.dots[1] - layout.dots[0];
    // A step of 20 across and 9 up passes, while 20 and 10 is too steep.
    EXPECT_GT(step.x, 2 * std::abs(step.y)) << layout.stage;
  }
}

}  // namespace
}  // namespace game

/*
 * Checks the pure arithmetic of steering by tilt and of a black hole's pull, without starting a
 * game.
 */
#include "game/flight.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Flight, TiltMovesTheShipWithinTheScreen) {
  const struct {
    const char* what;
    Point tilt;
    Point position;
    Point step;
  } cases[] = {
      {"level", {0, -0.5}, {120, 100}, {0, 0}},
      {"left and up are capped", {0.9, 0.9}, {120, 100}, {-10, -10}},
      {"right is capped, down is not", {-0.9, -1.5}, {120, 100}, {10, 20}},
      {"right has a floor", {-1.0 / 64, -0.5}, {120, 100}, {1, 0}},
      {"left has none", {1.0 / 64, -0.5}, {120, 100}, {-0.3125, 0}},
      {"at the top left", {0.5, 0}, {17, 32}, {0, 0}},
      {"at the bottom right", {-0.5, -1}, {463, 288}, {0, 0}},
      {"a last step may overshoot", {-0.5, -1}, {462, 287}, {10, 10}},
  };
  // The ship is 130 by 64, so its centre may range from -48 + 65 = 17 to 463 across and from 32 to
  // 288 down. Only the position before the step is tested, so 462 may still become 472.
  for (const auto& [what, tilt, position, step] : cases) {
    EXPECT_EQ(SteeringStep(SteeringFromTilt(tilt), 2, position, {130, 64}, {-48, 528, 0, 320}),
              step)
        << what;
  }
}

TEST(Flight, ABlackHolePullsEachAxisTowardItself) {
  // Half the distance and one more: -40 * 0.5 - 1 = -21 and 20 * 0.5 + 1 = 11. At no distance the
  // 1 is added.
  EXPECT_EQ(BlackHolePull({100, 50}, {60, 70}, 0.5), Point(-21, 11));
  EXPECT_EQ(BlackHolePull({60, 70}, {60, 70}, 0.5), Point(1, 1));
}

}  // namespace
}  // namespace game

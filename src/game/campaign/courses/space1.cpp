#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// A first look at space: two stones, and time to read the code.
void Part1(Layout& lay) {
  // Under the boulder.
  lay.Digit({650, 180});
  lay.Floating(kAsteroid1, {1050, 105});
  lay.Coin({1050, 225});
  lay.Digit({1350, 205});

  // Over the smaller stone.
  lay.Digit({1650, 110});
  lay.Floating(kAsteroid2, {1950, 215});
  lay.Coin({1950, 110});
  lay.Digit({2230, 140});
  lay.EndAt(kCodeBreaker, 3159);
}

// A satellite and what knocked it off its orbit.
void Part2(Layout& lay) {
  // A pebble in the ship's path, and a coin that shows the way round.
  lay.Floating(kAsteroid3, {950, 100});
  lay.Coin({950, 200});

  // Over the satellite.
  lay.Floating(kSatellite, {1950, 205});

  // Under the boulder and on down to a coin.
  lay.Floating(kAsteroid1, {2800, 95});
  lay.Coin({3200, 240});
  lay.EndAt(kMachine, 4384.5);
}

// The first black holes in space.
void Part3(Layout& lay) {
  // A dive under a hole that is swallowing a pebble.
  lay.Floating(kAsteroid3, {1100, 40});
  lay.Floating(kBlackHole, {1190, 95});
  lay.Coin({1190, 225});

  // Between two stones.
  lay.Gate({2250, 165}, 160, kAsteroid2, kAsteroid2);
  lay.Coin({2250, 165});

  // Up over the second hole.
  lay.Floating(kBlackHole, {3300, 215});
  lay.Coin({3700, 80});
  lay.EndAt(kDogStatic, 4899.5);
}

}  // namespace

const Level kSpace1{Part1, Part2, Part3};

}  // namespace game::campaign

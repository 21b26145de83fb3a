#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Stones in pairs, then the first rock wall.
void Part1(Layout& lay) {
  // Under one pair and over the next.
  lay.Line({900, 105}, {975, 50}, {kAsteroid2, kAsteroid3});
  lay.Coin({900, 205});
  lay.Line({1500, 210}, {1575, 270}, {kAsteroid2, kAsteroid3});

  // Two gates step down, and coins lead on to the button.
  lay.Gate({2200, 120}, 160, kAsteroid3, kAsteroid2);
  lay.Gate({2750, 175}, 150, kAsteroid2, kAsteroid3);
  lay.CoinTrail({2750, 175}, {3100, 215}, 2);
  lay.SpaceBomb({3450, 235}, 4150);

  // A reward behind the rubble.
  lay.Coin({4800, 110});
  lay.EndAt(kMachine, 6022.5);
}

// A comet, and two black holes with a moon each.
void Part2(Layout& lay) {
  // Under the comet and its tail.
  lay.Line({950, 125}, {1190, 45}, {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Coin({950, 245});

  // Over the first hole and its moon.
  lay.Floating(kBlackHole, {1950, 205});
  lay.Floating(kAsteroid3, {2040, 275});
  lay.Coin({1950, 80});

  // A coin in the open.
  lay.Coin({2950, 170});

  // Under the second hole, and straight up over its heavy moon.
  lay.Floating(kBlackHole, {3950, 95});
  lay.Coin({3950, 220});
  lay.Floating(kAsteroid1, {4500, 235});
  lay.EndAt(kMemoryFuses, 6115.5);
}

// A chain of satellites guards the Ninja's wall.
void Part3(Layout& lay) {
  // Under one and over the next.
  lay.Slalom(950, 550, kHigh, {kSatellite, kSatellite});
  lay.Coin({950, 190});
  lay.Coin({1500, 120});

  // A ramp of stones lifts the ship to the button.
  lay.Line({2250, 280}, {2550, 190}, {kAsteroid2, kAsteroid2, kAsteroid2});
  lay.Coin({2550, 90});
  lay.SpaceBomb({2950, 75}, 3700);

  // The last two make a gate.
  lay.Coin({4750, 110});
  lay.Gate({5750, 195}, 135, kSatellite, kSatellite);
  lay.Coin({5750, 195});
  lay.EndAt(kNinjaStatic, 7159.5);
}

}  // namespace

const Level kSpace2{Part1, Part2, Part3};

}  // namespace game::campaign

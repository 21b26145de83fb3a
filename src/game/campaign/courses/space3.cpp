#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The asteroid belt. The digits lie in its clearings.
void Part1(Layout& lay) {
  // Under a drift from above.
  lay.Digit({600, 190});
  lay.Line({880, 25}, {1290, 125},
           {kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid1, kAsteroid2, kAsteroid1});
  lay.Coin({1290, 245});
  lay.Digit({1570, 200});

  // Over a drift from below.
  lay.Line({1800, 295}, {2120, 195}, {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid1});
  lay.Coin({2120, 80});
  lay.Digit({2430, 110});

  // Straight through the belt.
  lay.Channel({2700, 165}, {3150, 165}, 150,
              {kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Coin({2925, 165});
  lay.Digit({3400, 160});

  // A shield, then under a black hole that draws in the stones, and over the last heap.
  lay.Shield({3620, 225});
  lay.Line({3780, 25}, {3960, 75}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Floating(kBlackHole, {4060, 100});
  lay.Line({4155, 75}, {4220, 35}, {kAsteroid3, kAsteroid2});
  lay.Coin({4060, 230});
  lay.Line({4330, 295}, {4560, 215}, {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid1});
  lay.Line({4635, 255}, {4690, 295}, {kAsteroid2, kAsteroid3});
  lay.Coin({4560, 95});
  lay.EndAt(kCodeBreaker, 5536.5);
}

// A river that winds between banks of stones.
void Part2(Layout& lay) {
  // Its mouth narrows.
  lay.Gate({800, 165}, 200, kAsteroid3, kAsteroid3);
  lay.Gate({930, 145}, 170, kAsteroid2, kAsteroid2);
  lay.Gate({1070, 125}, 145, kAsteroid1, kAsteroid1);
  lay.Coin({1070, 125});

  // The first bend runs down.
  lay.Channel({1400, 110}, {1950, 220}, 135,
              {kAsteroid2, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid2, kAsteroid2,
               kAsteroid3});
  lay.Coin({2020, 230});

  // An island in a pool: a coin above it, a shield beyond.
  lay.Floating(kAsteroid1, {2600, 170});
  lay.Coin({2600, 60});
  lay.Shield({2950, 200});

  // The rapids: up, and at once down again.
  lay.Channel({3250, 220}, {3720, 105}, 135,
              {kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Coin({3850, 100});
  lay.Channel({4030, 105}, {4500, 225}, 135,
              {kAsteroid2, kAsteroid3, kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({4500, 225});
  lay.EndAt(kMachine, 5481.5);
}

// Into the Skull: past its teeth, between its eyes and down its throat.
void Part3(Layout& lay) {
  // Two sentries.
  lay.Gate({850, 165}, 140, kSatellite, kSatellite);
  lay.Coin({850, 165});

  // Four fangs, from above and below in turn.
  lay.Line({1350, 20}, {1420, 155}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({1420, 245});
  lay.Line({1880, 300}, {1950, 165}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({2400, 20}, {2470, 155}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({2900, 300}, {2970, 165}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({2970, 75});

  // The eyes.
  lay.Gate({3540, 160}, 190, kAsteroid3, kAsteroid3);
  lay.Gate({3630, 160}, 170, kAsteroid2, kAsteroid2);
  lay.Gate({3750, 160}, 130, kBlackHole, kBlackHole);
  lay.Coin({3750, 160});

  // A shield, then under one black hole and over another.
  lay.Shield({4250, 200});
  lay.Line({4560, 25}, {4665, 65}, {kAsteroid3, kAsteroid2});
  lay.Floating(kBlackHole, {4750, 110});
  lay.Line({5060, 295}, {5165, 255}, {kAsteroid3, kAsteroid2});
  lay.Floating(kBlackHole, {5250, 210});
  lay.Coin({5250, 85});

  // The throat, with two more holes at the bottom of it.
  lay.Channel({5650, 135}, {6300, 180}, 145,
              {kAsteroid1, kAsteroid1, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3,
               kAsteroid3, kAsteroid1, kAsteroid1});
  lay.Gate({6530, 165}, 160, kAsteroid2, kAsteroid2);
  lay.Gate({6650, 160}, 130, kBlackHole, kBlackHole);
  lay.Coin({6650, 160});
  lay.EndAt(kBigHead, 7647.5);
}

}  // namespace

const Level kSpace3{Part1, Part2, Part3};

}  // namespace game::campaign

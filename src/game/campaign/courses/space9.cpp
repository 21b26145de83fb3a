#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMemoryFuses, 27945.5); }

// The great belt, crossed from its outskirts to its core with a single shield.
void Part2(Layout& lay) {
  // The outskirts: under one drift, over the next and under a boulder.
  lay.Line({900, 45}, {1060, 115}, {kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Line({1400, 280}, {1560, 205}, {kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Floating(kAsteroid1, {1920, 85});
  lay.Coin({1920, 215});

  // A funnel draws the ship to the middle.
  lay.Line({2650, 25}, {3250, 75}, {kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Line({2720, 295}, {3250, 250}, {kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({3250, 162});

  // Three teeth reach past the middle.
  lay.Line({4100, 32}, {4170, 150}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Line({4480, 288}, {4550, 170}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Coin({4550, 70});
  lay.Line({4860, 32}, {4930, 150}, {kAsteroid2, kAsteroid3, kAsteroid2});

  // Round three black holes, each with two moons.
  lay.Line({5890, 280}, {6050, 150}, {kAsteroid3, kBlackHole, kAsteroid3});
  lay.Line({6370, 40}, {6530, 170}, {kAsteroid3, kBlackHole, kAsteroid3});
  lay.Coin({6490, 260});
  lay.Line({6820, 280}, {6980, 150}, {kAsteroid3, kBlackHole, kAsteroid3});

  // A river of rocks runs down and back up.
  lay.Coin({7900, 115});
  lay.Channel({8600, 115}, {9160, 205}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.Coin({9350, 205});
  lay.Channel({9540, 205}, {10100, 115}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});

  // Two pairs of satellites, low and high, with a boulder in the way round each.
  lay.Gate({11500, 220}, 100, kSatellite, kSatellite);
  lay.Floating(kAsteroid1, {11530, 50});
  lay.Gate({11930, 100}, 100, kSatellite, kSatellite);
  lay.Floating(kAsteroid1, {11960, 270});
  lay.Coin({11930, 100});

  // Two islands split the way, and a gate joins it between them.
  lay.Line({12900, 160}, {13160, 160}, {kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid3});
  lay.Gate({13530, 160}, 170, kAsteroid2, kAsteroid2);
  lay.Line({13900, 160}, {14240, 160},
           {kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({14070, 260});
  lay.Gate({14600, 160}, 170, kAsteroid2, kAsteroid2);

  // Three gates of black holes.
  lay.Gate({15700, 190}, 105, kBlackHole, kBlackHole);
  lay.Gate({16080, 120}, 100, kBlackHole, kBlackHole);
  lay.Gate({16460, 200}, 95, kBlackHole, kBlackHole);
  lay.Coin({16460, 200});

  // Three showers sweep the ship down, up and down again.
  lay.Line({17600, 30}, {17930, 170}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({18130, 290}, {18460, 150}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({18660, 30}, {18990, 170}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({18990, 265});

  // A straight and narrow way, high up.
  lay.Channel({20060, 115}, {20410, 115}, 112,
              {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Floating(kAsteroid1, {20270, 272});

  // The calm before the core.
  lay.CoinTrail({21400, 130}, {22300, 210}, 2);
  lay.Shield({23000, 215});

  // The core: a climbing channel, two teeth, and a dive between the last black holes.
  lay.Channel({23500, 215}, {24200, 120}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.Line({24500, 30}, {24600, 140}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.Line({24860, 290}, {24960, 180}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.Channel({25300, 110}, {25900, 200}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Gate({26250, 165}, 100, kBlackHole, kBlackHole);
  lay.Coin({26250, 165});

  // The belt thins out.
  lay.Floating(kAsteroid2, {26700, 60});
  lay.Floating(kAsteroid3, {26950, 230});
  lay.EndAt(kNinjaStatic, 27895.5);
}

void Part3(Layout& lay) { lay.EndAt(kBigHead, 27781.5); }

}  // namespace

const Level kSpace9{Part1, Part2, Part3};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Forks. Things lie in the middle of the lane, and a coin marks the better side.
void Part1(Layout& lay) {
  // The low road leads to the button, the high one to a black hole.
  lay.Floating(kSatellite, {900, 160});
  lay.Coin({900, 245});
  lay.Line({1550, 160}, {1635, 160}, {kAsteroid1, kAsteroid2});
  lay.Coin({1590, 265});
  lay.Floating(kBlackHole, {2050, 75});
  lay.SpaceBomb({2350, 240}, 3050);

  // A long island. Now it is the low road that ends in a hole.
  lay.Line({3920, 160}, {4320, 160}, {kAsteroid2, kAsteroid1, kBlackHole, kAsteroid1, kAsteroid2});
  lay.Coin({4120, 50});
  lay.Floating(kBlackHole, {4750, 245});

  // Over two satellites, then down behind them for the button.
  lay.Line({5750, 265}, {5950, 170}, {kSatellite, kSatellite});
  lay.Coin({5950, 80});
  lay.Floating(kAsteroid2, {6380, 60});
  lay.SpaceBomb({6550, 220}, 7250);

  // Through a gate, and round the hole that waits behind it.
  lay.Gate({8250, 160}, 130, kAsteroid1, kAsteroid2);
  lay.Floating(kBlackHole, {8700, 155});
  lay.Coin({8700, 265});

  // A shield, then three forks with no rest. A stone closes one road after each.
  lay.Shield({9800, 130});
  lay.Line({10450, 160}, {10600, 160}, {kSatellite, kAsteroid2});
  lay.Coin({10520, 70});
  lay.Floating(kAsteroid1, {10980, 55});
  lay.Floating(kBlackHole, {11350, 155});
  lay.Floating(kAsteroid1, {11750, 265});
  lay.Line({12150, 165}, {12310, 165}, {kBlackHole, kSatellite});
  lay.Floating(kAsteroid2, {12720, 60});
  lay.SpaceBomb({12850, 240}, 13550);

  // One last fork.
  lay.Floating(kBlackHole, {14450, 165});
  lay.Coin({14450, 55});
  lay.EndAt(kMemoryFuses, 15857.5);
}

// A minefield of five chambers, each sealed by a rock wall.
void Part2(Layout& lay) {
  // The button lies under a satellite.
  lay.Line({850, 285}, {990, 220}, {kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Coin({990, 120});
  lay.Floating(kSatellite, {1500, 110});
  lay.SpaceBomb({1500, 215}, 2200);

  // A rising shaft of stones leads to the second.
  lay.Channel({3050, 205}, {3700, 115}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.Coin({3375, 160});
  lay.SpaceBomb({4050, 70}, 4750);

  // The third is behind a black hole, in a ring of pebbles.
  lay.Coin({5500, 180});
  lay.Floating(kBlackHole, {6150, 110});
  lay.Coin({6150, 235});
  lay.Floating(kBlackHole, {6580, 240});
  lay.Gate({6980, 140}, 150, kAsteroid3, kAsteroid3);
  lay.Gate({7080, 140}, 170, kAsteroid2, kAsteroid2);
  lay.Gate({7180, 140}, 150, kAsteroid3, kAsteroid3);
  lay.SpaceBomb({7080, 140}, 7800);

  // The fourth is at the end of a slalom of satellites.
  lay.Coin({8600, 110});
  lay.Floating(kSatellite, {9300, 120});
  lay.Line({9680, 190}, {9720, 270}, {kSatellite, kAsteroid2});
  lay.Line({10060, 135}, {10100, 55}, {kSatellite, kAsteroid2});
  lay.Coin({10060, 230});
  lay.Floating(kSatellite, {10440, 200});
  lay.Floating(kAsteroid1, {10850, 130});
  lay.SpaceBomb({10850, 255}, 11550);

  // A shield for the last chamber: two gates, two mines, and a button between black holes.
  lay.Shield({12450, 150});
  lay.Gate({13100, 110}, 125, kSatellite, kAsteroid1);
  lay.Gate({13500, 205}, 125, kAsteroid1, kSatellite);
  lay.Coin({13500, 205});
  lay.Line({13950, 300}, {14080, 200}, {kAsteroid3, kAsteroid2, kBlackHole});
  lay.Line({14400, 20}, {14530, 120}, {kAsteroid3, kAsteroid2, kBlackHole});
  lay.Gate({14880, 165}, 135, kAsteroid2, kAsteroid1);
  lay.Gate({15250, 160}, 115, kBlackHole, kBlackHole);
  lay.SpaceBomb({15250, 160}, 15950);

  // What the blast left.
  lay.Line({16780, 60}, {16850, 115}, {kAsteroid3, kAsteroid3});
  lay.Coin({16850, 215});
  lay.EndAt(kMachine, 18138.5);
}

// The black-hole field.
void Part3(Layout& lay) {
  // On its rim, single holes pull in streams of stones.
  lay.Line({800, 25}, {1010, 80}, {kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2});
  lay.Floating(kBlackHole, {1110, 110});
  lay.Coin({1110, 235});
  lay.Line({1500, 295}, {1710, 240}, {kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2});
  lay.Floating(kBlackHole, {1810, 210});

  // Three gates of holes, each a little lower.
  lay.Gate({2750, 125}, 125, kBlackHole, kBlackHole);
  lay.Gate({3150, 160}, 120, kBlackHole, kBlackHole);
  lay.Gate({3550, 195}, 115, kBlackHole, kBlackHole);
  lay.Coin({3150, 160});

  // A lost satellite marks the first button.
  lay.Floating(kSatellite, {4300, 190});
  lay.SpaceBomb({4300, 85}, 5050);

  // A calm tunnel of stones.
  lay.Channel({5800, 120}, {6700, 195}, 130,
              {kAsteroid2, kAsteroid1, kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid3, kAsteroid2,
               kAsteroid2, kAsteroid3, kAsteroid1});
  lay.Coin({6250, 158});

  // A hole with a ring: pass above or below.
  lay.Line({7550, 175}, {7690, 168}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Floating(kBlackHole, {7790, 160});
  lay.Line({7890, 152}, {8030, 145}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Coin({7790, 270});

  // A wave: under a chain of holes and over the next.
  lay.Line({8900, 50}, {9200, 135}, {kBlackHole, kAsteroid1, kBlackHole});
  lay.Line({9650, 270}, {9950, 185}, {kBlackHole, kAsteroid1, kBlackHole});
  lay.Coin({9950, 65});

  // Boulders guard the second button.
  lay.Gate({10950, 195}, 130, kAsteroid1, kAsteroid2);
  lay.Gate({11350, 120}, 130, kAsteroid2, kAsteroid1);
  lay.Line({11700, 30}, {11850, 135}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.SpaceBomb({11850, 255}, 12550);

  // A shield, then the heart of the field.
  lay.Coin({13300, 150});
  lay.Shield({14100, 200});
  lay.Line({14550, 20}, {14720, 115}, {kAsteroid3, kAsteroid2, kBlackHole});
  lay.Line({14950, 300}, {15120, 205}, {kAsteroid3, kAsteroid2, kBlackHole});
  lay.Line({15340, 20}, {15510, 125}, {kAsteroid3, kAsteroid2, kBlackHole});
  lay.Line({15730, 300}, {15900, 195}, {kAsteroid3, kAsteroid2, kBlackHole});
  lay.Coin({15900, 70});
  lay.Channel({16300, 170}, {16900, 150}, 115, {kBlackHole, kBlackHole, kBlackHole, kBlackHole});

  // Out among the stones that got away, and under one last hole.
  lay.Channel({18100, 200}, {18950, 120}, 130,
              {kAsteroid1, kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid3, kAsteroid2, kAsteroid3,
               kAsteroid1, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3});
  lay.Floating(kBlackHole, {19400, 110});
  lay.Coin({19400, 235});
  lay.EndAt(kNinjaStatic, 20351.5);
}

}  // namespace

const Level kSpace5{Part1, Part2, Part3};

}  // namespace game::campaign

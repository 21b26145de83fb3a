#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Three rock walls. Each button is better guarded than the last.
void Part1(Layout& lay) {
  lay.CoinTrail({750, 120}, {950, 170}, 2);
  lay.SpaceBomb({1200, 220}, 1900);

  lay.Floating(kSatellite, {2500, 190});
  lay.Coin({2500, 90});
  lay.SpaceBomb({2850, 60}, 3500);

  lay.Shield({3950, 160});
  lay.Floating(kSatellite, {4400, 100});
  lay.CoinTrail({4400, 220}, {4750, 200}, 2);
  lay.Gate({5250, 170}, 120, kSatellite, kSatellite);
  lay.SpaceBomb({5250, 170}, 5950);
  lay.Coin({6600, 110});
  lay.EndAt(kMachine, 7761.5);
}

// Black holes and their moons.
void Part2(Layout& lay) {
  // Under the first and over the second.
  lay.Floating(kBlackHole, {950, 100});
  lay.Floating(kAsteroid2, {1045, 35});
  lay.Coin({950, 225});
  lay.Floating(kBlackHole, {1450, 215});
  lay.Floating(kAsteroid3, {1535, 280});

  // Three gates step down to a button.
  lay.Gate({2200, 110}, 135, kAsteroid2, kAsteroid1);
  lay.Gate({2600, 160}, 135, kAsteroid1, kAsteroid2);
  lay.Gate({2980, 210}, 135, kAsteroid1, kAsteroid2);
  lay.Coin({2600, 160});
  lay.SpaceBomb({3350, 245}, 4050);

  // Coins line the ship up for twin holes, and the satellites that study them stand right behind.
  lay.CoinTrail({4600, 100}, {5100, 150}, 2);
  lay.Gate({5500, 160}, 120, kBlackHole, kBlackHole);
  lay.Floating(kSatellite, {5950, 165});
  lay.Coin({5950, 75});
  lay.Floating(kSatellite, {6380, 65});

  // Two shattered moons.
  lay.Line({7050, 125}, {7270, 45}, {kAsteroid1, kAsteroid2, kAsteroid2, kAsteroid3});
  lay.Line({7600, 200}, {7820, 280}, {kAsteroid1, kAsteroid2, kAsteroid2, kAsteroid3});
  lay.Coin({7600, 80});

  // A shield for the weave through holes and moons. The button lies under the last hole.
  lay.Shield({8700, 200});
  lay.Floating(kBlackHole, {9300, 100});
  lay.Line({9700, 205}, {9760, 280}, {kAsteroid1, kAsteroid2});
  lay.Floating(kBlackHole, {10100, 105});
  lay.Line({10500, 200}, {10560, 275}, {kAsteroid1, kAsteroid2});
  lay.Floating(kBlackHole, {10900, 100});
  lay.SpaceBomb({10900, 230}, 11500);

  // Out through the rubble.
  lay.Gate({11950, 125}, 135, kAsteroid3, kAsteroid1);
  lay.Gate({12200, 180}, 135, kAsteroid1, kAsteroid3);
  lay.Coin({12200, 180});
  lay.EndAt(kMachine, 13060.5);
}

// A meteor shower. Each meteor flies head first.
void Part3(Layout& lay) {
  // Three strays: high, low, and one down the middle.
  lay.Line({900, 105}, {1040, 45}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({1450, 215}, {1590, 275}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({2050, 160}, {2200, 160}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({2130, 60});

  // A convoy of satellites presses the ship down to a button.
  lay.Line({2900, 50}, {3300, 160}, {kSatellite, kSatellite, kSatellite});
  lay.Coin({3300, 250});
  lay.SpaceBomb({3650, 255}, 4350);

  // Between two that fly abreast, then round a third.
  lay.Line({5100, 50}, {5250, 25}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({5100, 270}, {5250, 295}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({5170, 160});
  lay.Line({5650, 155}, {5800, 130}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({5730, 255});

  // Over a black hole and under another.
  lay.Slalom(6750, 400, kLow, {kBlackHole, kBlackHole});
  lay.Coin({7150, 210});

  // A lane of satellites climbs to the second button.
  lay.Channel({8200, 200}, {8750, 130}, 115, {kSatellite, kSatellite, kSatellite, kSatellite});
  lay.Coin({8475, 165});
  lay.SpaceBomb({9100, 70}, 9800);

  // A shield, then the thick of the shower.
  lay.Shield({10600, 190});
  lay.Line({11150, 115}, {11290, 45}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({11550, 205}, {11690, 275}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({11950, 125}, {12085, 50}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({12350, 195}, {12485, 270}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({12350, 75});
  lay.Line({12750, 135}, {12880, 55}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Line({13150, 195}, {13220, 255}, {kAsteroid1, kAsteroid2});

  // The way to the Dog lies between two black holes.
  lay.Gate({14300, 150}, 115, kBlackHole, kBlackHole);
  lay.Coin({14300, 150});
  lay.EndAt(kDogStatic, 15733.5);
}

}  // namespace

const Level kSpace4{Part1, Part2, Part3};

}  // namespace game::campaign

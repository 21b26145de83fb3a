#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Seven rock walls, and at the end two buttons before two walls.
void Part1(Layout& lay) {
  // The first button is low and the second high, each behind a boulder.
  lay.Line({900, 115}, {980, 45}, {kAsteroid1, kAsteroid3});
  lay.SpaceBomb({1300, 235}, 1900);
  lay.Coin({2350, 170});
  lay.Line({2750, 205}, {2830, 275}, {kAsteroid1, kAsteroid3});
  lay.SpaceBomb({3150, 70}, 3750);

  // Under a roof of satellites, then up between boulders for the third.
  lay.Line({4650, 60}, {5050, 150}, {kSatellite, kSatellite, kSatellite});
  lay.Coin({5050, 240});
  lay.Gate({5550, 150}, 130, kAsteroid1, kAsteroid1);
  lay.SpaceBomb({5550, 150}, 6250);

  // A shield, and a slalom of black holes with the fourth in the middle of it.
  lay.Shield({7050, 200});
  lay.Floating(kBlackHole, {7550, 105});
  lay.Floating(kBlackHole, {7930, 205});
  lay.Floating(kBlackHole, {8310, 115});
  lay.SpaceBomb({8310, 245}, 9250);
  lay.Floating(kBlackHole, {8690, 200});
  lay.Coin({8690, 80});

  // A breather, then a funnel with the fifth at its neck.
  lay.Coin({10100, 210});
  lay.Gate({10850, 170}, 200, kAsteroid3, kAsteroid3);
  lay.Gate({10990, 170}, 165, kAsteroid2, kAsteroid2);
  lay.Gate({11150, 170}, 130, kAsteroid1, kAsteroid1);
  lay.SpaceBomb({11150, 170}, 11800);

  // Over a heap and under a satellite.
  lay.Line({12700, 290}, {12930, 190}, {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid1});
  lay.Coin({12930, 70});
  lay.Floating(kSatellite, {13380, 85});
  lay.Coin({14200, 170});

  // A shield, then a low button and a high one. Their walls come one after the other.
  lay.Shield({15000, 120});
  lay.Line({15500, 25}, {15620, 130}, {kAsteroid3, kBlackHole});
  lay.Floating(kSatellite, {15850, 140});
  lay.SpaceBomb({15850, 245}, 16900);
  lay.Line({16180, 290}, {16300, 190}, {kAsteroid2, kBlackHole});
  lay.SpaceBomb({16300, 65}, 17400);

  // Out through two gates.
  lay.Gate({18350, 200}, 125, kAsteroid1, kSatellite);
  lay.Coin({18350, 200});
  lay.Gate({18750, 120}, 130, kAsteroid2, kAsteroid1);
  lay.Line({19150, 40}, {19230, 110}, {kAsteroid3, kAsteroid1});
  lay.Coin({19230, 230});
  lay.EndAt(kMachine, 20400.5);
}

// Four canyons, each tighter than the last, with a button at the far end.
void Part2(Layout& lay) {
  // A wide one of small stones sinks gently.
  lay.Coin({700, 130});
  lay.Channel({1050, 115}, {1600, 205}, 150,
              {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2,
               kAsteroid3});
  lay.SpaceBomb({2050, 240}, 2800);

  // A black hole on each side of the plain.
  lay.Slalom(3850, 400, kLow, {kBlackHole, kBlackHole});
  lay.Coin({4250, 210});

  // The second is lined with satellites. It climbs, and bends at the top.
  lay.Channel({5350, 210}, {6250, 110}, 120,
              {kSatellite, kSatellite, kSatellite, kSatellite, kSatellite, kSatellite});
  lay.Coin({5800, 160});
  lay.Line({6600, 30}, {6740, 135}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.SpaceBomb({6740, 255}, 7450);

  // Round a hole and its two moons.
  lay.Line({8450, 175}, {8650, 145}, {kAsteroid2, kBlackHole, kAsteroid2});
  lay.Coin({8550, 50});

  // A shield for the third, which is a valley of boulders: down and up again.
  lay.Shield({9650, 110});
  lay.Channel({10200, 120}, {10900, 205}, 135,
              {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid1});
  lay.Coin({11050, 215});
  lay.Channel({11200, 205}, {11900, 120}, 135,
              {kAsteroid2, kAsteroid1, kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid3, kAsteroid2});
  lay.SpaceBomb({12250, 70}, 12950);

  // Two fangs on the second plain.
  lay.Line({14350, 300}, {14430, 165}, {kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({14430, 75});
  lay.Line({14800, 20}, {14880, 155}, {kAsteroid1, kAsteroid2, kAsteroid3});

  // A shield for the last, where the walls are black holes.
  lay.Shield({16300, 200});
  lay.Gate({17150, 205}, 135, kAsteroid1, kAsteroid2);
  lay.Channel({17450, 215}, {17950, 110}, 110, {kBlackHole, kBlackHole, kBlackHole, kBlackHole});
  lay.Gate({18350, 200}, 110, kBlackHole, kBlackHole);
  lay.Gate({18750, 115}, 120, kAsteroid3, kAsteroid3);
  lay.SpaceBomb({18750, 115}, 19550);

  // A coin behind the last stone.
  lay.Floating(kAsteroid2, {20800, 140});
  lay.Coin({21200, 140});
  lay.EndAt(kMemoryFuses, 22692.5);
}

// Curtains of pebbles, each with one opening, hang before the Skull's six walls.
void Part3(Layout& lay) {
  // Under the first curtain and over the second.
  lay.Line({950, 25}, {1010, 165}, {kAsteroid3, kAsteroid3, kAsteroid3});
  lay.Coin({1010, 250});
  lay.Line({1450, 295}, {1510, 155}, {kAsteroid3, kAsteroid3, kAsteroid3});
  lay.SpaceBomb({1900, 80}, 2600);

  // Two gates of boulders, with the button in the second.
  lay.Gate({3500, 120}, 130, kAsteroid2, kAsteroid1);
  lay.Coin({3500, 120});
  lay.Gate({3900, 200}, 130, kAsteroid1, kAsteroid2);
  lay.SpaceBomb({3900, 200}, 4650);

  // Slanting curtains herd the ship up and then down to the third button.
  lay.Line({5550, 300}, {5850, 150}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid1});
  lay.Coin({5850, 45});
  lay.Line({6150, 20}, {6450, 160}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid1});
  lay.SpaceBomb({6800, 250}, 7500);

  // A shield, then between the eyes and past the nose.
  lay.Shield({8400, 160});
  lay.Gate({9050, 160}, 115, kBlackHole, kBlackHole);
  lay.Floating(kAsteroid1, {9480, 160});
  lay.Coin({9480, 270});
  lay.Floating(kSatellite, {9880, 255});
  lay.Floating(kSatellite, {10260, 70});
  lay.SpaceBomb({10260, 175}, 11050);

  // A curtain with a slit in the middle, then a boulder on either side.
  lay.Line({12100, 20}, {12130, 75}, {kAsteroid3, kAsteroid3});
  lay.Line({12100, 300}, {12130, 245}, {kAsteroid3, kAsteroid3});
  lay.Coin({12130, 160});
  lay.Line({12520, 290}, {12600, 195}, {kAsteroid2, kAsteroid1});
  lay.Line({12890, 30}, {12970, 125}, {kAsteroid2, kBlackHole});
  lay.SpaceBomb({13400, 90}, 14100);

  // Round a hole between two boulders.
  lay.Line({15200, 160}, {15420, 160}, {kAsteroid1, kBlackHole, kAsteroid1});
  lay.Coin({15310, 50});

  // A shield, then four curtains with no rest, and the last button between two holes.
  lay.Shield({16600, 200});
  lay.Line({17200, 20}, {17260, 180}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid3});
  lay.Line({17590, 300}, {17650, 140}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid3});
  lay.Line({17980, 20}, {18050, 160}, {kAsteroid3, kAsteroid3, kAsteroid1});
  lay.Line({18380, 300}, {18450, 160}, {kAsteroid3, kAsteroid3, kAsteroid1});
  lay.Gate({18950, 160}, 110, kBlackHole, kBlackHole);
  lay.SpaceBomb({18950, 160}, 19700);

  // The Skull's doorstep.
  lay.Line({20660, 20}, {20790, 130}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.Line({21200, 280}, {21290, 200}, {kAsteroid3, kAsteroid1});
  lay.Coin({22000, 150});
  lay.EndAt(kBigHead, 23669.5);
}

}  // namespace

const Level kSpace6{Part1, Part2, Part3};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Empty space with sudden ambushes. Each digit comes after one of them.
void Part1(Layout& lay) {
  // A boulder on the starting line, and another where the ship dodges to.
  lay.Floating(kAsteroid1, {1100, 105});
  lay.Floating(kAsteroid2, {1420, 235});
  lay.Coin({2300, 70});

  // A wall with a door at the bottom.
  lay.Line({3200, 32}, {3200, 160}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Coin({3200, 255});
  lay.Digit({4520, 110});

  // The button lies behind a black hole.
  lay.Floating(kBlackHole, {5200, 200});
  lay.SpaceBomb({5520, 230}, 6150);
  lay.Coin({7100, 200});

  // A wall with a door at the top, and a black hole behind the door.
  lay.Line({8100, 160}, {8100, 288}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Floating(kBlackHole, {8450, 85});
  lay.Coin({8450, 205});
  lay.Digit({9500, 130});

  // An arrowhead points at the ship: pass it along either edge.
  lay.Floating(kAsteroid1, {10700, 160});
  lay.Gate({10790, 160}, 40, kAsteroid3, kAsteroid3);
  lay.Coin({10790, 270});
  lay.Coin({11900, 160});

  // Two keyholes, the second with a button in it.
  lay.Gate({12900, 105}, 112, kAsteroid2, kAsteroid1);
  lay.Gate({13280, 215}, 112, kAsteroid1, kAsteroid2);
  lay.SpaceBomb({13280, 215}, 13900);
  lay.Digit({15000, 190});

  // A black hole draws a string of pebbles down from the top.
  lay.Line({16050, 30}, {16250, 135}, {kAsteroid3, kAsteroid3, kBlackHole});
  lay.Coin({16250, 250});

  // A coin lures the ship down in front of two rocks.
  lay.Coin({17650, 240});
  lay.Line({18100, 270}, {18180, 180}, {kAsteroid3, kAsteroid2});
  lay.Digit({19700, 110});

  // The last ambush has everything: two walls, then the gap between two black holes.
  lay.Coin({20900, 90});
  lay.Shield({22100, 160});
  lay.Line({22900, 30}, {22900, 150}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Line({23280, 185}, {23280, 280}, {kAsteroid1, kAsteroid2});
  lay.Floating(kAsteroid3, {23500, 30});
  lay.Gate({23750, 190}, 95, kBlackHole, kBlackHole);
  lay.Coin({23750, 190});
  lay.EndAt(kCodeBreaker, 25585);
}

// A chain of little systems: black holes, and whatever they have caught.
void Part2(Layout& lay) {
  // One moon, then two.
  lay.Line({1150, 110}, {1250, 40}, {kBlackHole, kAsteroid3});
  lay.Coin({1150, 230});
  lay.Line({2200, 280}, {2400, 150}, {kAsteroid3, kBlackHole, kAsteroid2});
  lay.Coin({2400, 55});

  // A black hole with satellites for wings, and another that leans the other way.
  lay.Line({3500, 45}, {3780, 175}, {kSatellite, kBlackHole, kSatellite});
  lay.Line({4150, 275}, {4430, 145}, {kSatellite, kBlackHole, kSatellite});
  lay.Coin({4430, 55});

  // A wide orbit: fly inside it, over the black hole or under it.
  lay.Coin({5500, 160});
  lay.Gate({6300, 160}, 190, kAsteroid3, kAsteroid3);
  lay.Floating(kBlackHole, {6620, 160});
  lay.Coin({6620, 262});
  lay.Gate({6940, 160}, 190, kAsteroid3, kAsteroid3);

  // Twin black holes share a bridge of rubble. The way is under it, then over a boulder.
  lay.Shield({8100, 90});
  lay.Line({8800, 70}, {9160, 140}, {kBlackHole, kAsteroid3, kAsteroid2, kAsteroid3, kBlackHole});
  lay.Line({9530, 195}, {9620, 280}, {kAsteroid1, kAsteroid2});
  lay.Coin({9530, 80});

  // A ring of satellites, crossed twice.
  lay.Gate({10800, 210}, 100, kSatellite, kSatellite);
  lay.Floating(kAsteroid2, {10830, 45});
  lay.Gate({11220, 110}, 95, kSatellite, kSatellite);
  lay.Floating(kAsteroid2, {11250, 275});
  lay.Coin({12300, 200});

  // A spiral arm pushes the ship up to the top and over its centre.
  lay.Line({13300, 295}, {13540, 215}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Floating(kBlackHole, {13660, 175});
  lay.Coin({13660, 60});
  lay.Line({13980, 30}, {14100, 110}, {kAsteroid3, kAsteroid2});

  // Strays between the systems.
  lay.Floating(kSatellite, {15500, 195});
  lay.Line({15850, 125}, {15930, 45}, {kAsteroid2, kAsteroid3});
  lay.Coin({17200, 90});
  lay.Line({18600, 130}, {18700, 50}, {kBlackHole, kAsteroid3});
  lay.Floating(kSatellite, {19080, 205});
  lay.Coin({20400, 110});

  // The great binary: in through its outer orbit, between the two holes and out again.
  lay.Shield({21800, 230});
  lay.Line({22800, 290}, {22860, 175}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({23180, 35}, {23240, 130}, {kAsteroid3, kAsteroid1});
  lay.Gate({23620, 150}, 95, kBlackHole, kBlackHole);
  lay.Coin({23620, 150});
  lay.Line({23950, 165}, {24010, 285}, {kAsteroid2, kAsteroid3});
  lay.EndAt(kMemoryFuses, 26181);
}

// A boulder for the pad and three toes that point ahead.
void PawPrint(Layout& lay, Point pad) {
  lay.Floating(kAsteroid1, pad);
  lay.Gate(pad + Point{62, 0}, 56, kAsteroid3, kAsteroid3);
  lay.Floating(kAsteroid3, pad + Point{88, 0});
}

// On the trail of the Dog, whose paw prints come closer together as the ship catches up.
void Part3(Layout& lay) {
  // The first two prints, far apart.
  PawPrint(lay, {1150, 90});
  lay.Coin({1200, 240});
  PawPrint(lay, {2150, 230});
  lay.Coin({2200, 80});

  // He has buried a button under a satellite.
  lay.Line({3300, 60}, {3450, 150}, {kAsteroid2, kSatellite});
  lay.SpaceBomb({3450, 255}, 4100);

  // Round the holes that he has dug.
  lay.Coin({5000, 150});
  lay.Slalom(5800, 310, kLow, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({6420, 100});

  // Two more prints, and a button where the third would be.
  PawPrint(lay, {7600, 235});
  PawPrint(lay, {8100, 85});
  lay.SpaceBomb({8550, 75}, 9150);

  // Through his chewed toys.
  lay.Shield({10200, 200});
  lay.Gate({10900, 195}, 100, kSatellite, kSatellite);
  lay.Line({11280, 180}, {11400, 270}, {kSatellite, kAsteroid2});
  lay.Coin({11280, 75});
  lay.Line({11660, 140}, {11780, 50}, {kSatellite, kAsteroid2});

  // A bone lies across the middle.
  lay.Coin({12900, 160});
  lay.Line({13790, 160}, {14010, 160}, {kAsteroid2, kSatellite, kAsteroid2});
  lay.Coin({13900, 60});

  // The third button, at the bottom of a deep dig.
  lay.Floating(kBlackHole, {15100, 235});
  lay.Line({15450, 45}, {15550, 135}, {kBlackHole, kBlackHole});
  lay.SpaceBomb({15550, 255}, 16400);
  lay.Floating(kBlackHole, {15920, 230});

  // The trail goes cold, until a gate of black holes.
  lay.Coin({17400, 100});
  lay.Line({18300, 120}, {18620, 200}, {kSatellite, kAsteroid2});
  lay.Gate({19800, 130}, 95, kBlackHole, kBlackHole);
  lay.Coin({19800, 130});
  lay.Coin({20900, 210});

  // He is running now: four prints in a row, and the last button at their end.
  lay.Shield({22000, 160});
  PawPrint(lay, {22600, 90});
  PawPrint(lay, {23040, 230});
  lay.Coin({23090, 75});
  PawPrint(lay, {23480, 90});
  PawPrint(lay, {23920, 230});
  lay.SpaceBomb({24380, 240}, 25000);
  lay.Coin({26100, 160});
  lay.EndAt(kDogStatic, 27832.5);
}

}  // namespace

const Level kSpace8{Part1, Part2, Part3};

}  // namespace game::campaign

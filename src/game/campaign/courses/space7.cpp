#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Four vaults, each with guards of its own kind before the button and a digit behind the rock.
void Part1(Layout& lay) {
  // Small rocks: under one heap, over the next, and through a gate to the button.
  lay.Line({950, 40}, {1090, 130}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({1400, 280}, {1540, 190}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({1540, 85});
  lay.Corridor(2500, {kAsteroid3, kAsteroid2, kAsteroid3}, {kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Gate({2900, 205}, 115, kAsteroid2, kAsteroid2);
  lay.SpaceBomb({2900, 205}, 3550);
  lay.Digit({4520, 120});

  // Satellites: a slalom, two gates, and the button at the end of a lane.
  lay.Coin({5200, 220});
  lay.Line({5900, 115}, {6240, 205}, {kSatellite, kSatellite});
  lay.Floating(kSatellite, {6580, 115});
  lay.Coin({6580, 220});
  lay.Gate({7500, 200}, 105, kSatellite, kSatellite);
  lay.Channel({7880, 110}, {8120, 110}, 100, {kSatellite, kSatellite, kSatellite, kSatellite});
  lay.SpaceBomb({8120, 110}, 8850);
  lay.Digit({9600, 190});

  // Boulders: three heaps to weave through, and the button beyond a narrow gate.
  lay.Coin({10400, 110});
  lay.Shield({11100, 230});
  lay.Line({11600, 45}, {11680, 130}, {kAsteroid1, kAsteroid1});
  lay.Line({12040, 275}, {12120, 190}, {kAsteroid1, kAsteroid1});
  lay.Coin({12120, 75});
  lay.Line({12480, 45}, {12560, 130}, {kAsteroid1, kAsteroid1});
  lay.Gate({13400, 150}, 120, kAsteroid1, kAsteroid1);
  lay.SpaceBomb({13750, 260}, 14400);
  lay.Digit({15100, 130});

  // Rubble and a lost satellite slide toward the last vault.
  lay.Line({15900, 285}, {16200, 175}, {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid1});
  lay.Coin({16200, 60});
  lay.Line({16480, 35}, {16800, 140}, {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid1});
  lay.Line({17050, 290}, {17230, 225}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Floating(kSatellite, {17350, 185});

  // Black holes: a slalom, two gates, and the button under a stair.
  lay.Shield({18200, 110});
  lay.Slalom(18700, 320, kLow, {kBlackHole, kBlackHole, kBlackHole});
  lay.Gate({19750, 130}, 105, kBlackHole, kBlackHole);
  lay.Coin({19750, 130});
  lay.Gate({20120, 195}, 100, kBlackHole, kBlackHole);
  lay.Line({20450, 50}, {20730, 145}, {kBlackHole, kBlackHole, kBlackHole});
  lay.SpaceBomb({20730, 260}, 21400);
  lay.Digit({22100, 160});
  lay.CoinTrail({22500, 200}, {22850, 130}, 2);
  lay.EndAt(kCodeBreaker, 23874.5);
}

// A gravel mine: five galleries, each with a button in it and a rock at its end.
void Part2(Layout& lay) {
  // The first gallery is straight and wide.
  lay.Coin({750, 150});
  lay.Channel({1150, 170}, {1640, 170}, 135,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.SpaceBomb({1640, 170}, 2300);

  // Spoil heaps on the floor, and a fall from the roof between them.
  lay.Line({3200, 285}, {3330, 185}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({3620, 35}, {3750, 135}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({3750, 240});
  lay.Line({4040, 285}, {4170, 185}, {kAsteroid3, kAsteroid3, kAsteroid2});

  // The second goes down, with a black hole at its foot.
  lay.Coin({5000, 110});
  lay.Channel({5400, 110}, {5960, 210}, 135,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.SpaceBomb({5960, 210}, 6900);
  lay.Floating(kBlackHole, {6320, 235});

  // The diggers, parked among black holes.
  lay.Shield({7800, 90});
  lay.Line({8300, 110}, {9580, 110}, {kSatellite, kSatellite, kSatellite});
  lay.Line({8620, 210}, {9260, 210}, {kBlackHole, kBlackHole});
  lay.Coin({9260, 95});

  // The third forks round a seam, and only the lower fork has the button.
  lay.Coin({10400, 240});
  lay.Line({10720, 150}, {11200, 150},
           {kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid2, kAsteroid2, kAsteroid3});
  lay.SpaceBomb({10820, 255}, 12100);
  lay.Gate({11600, 160}, 150, kAsteroid3, kAsteroid3);

  // Two pits: black holes with gravel sliding into them.
  lay.Line({13100, 30}, {13370, 125}, {kAsteroid3, kAsteroid3, kAsteroid2, kBlackHole});
  lay.Coin({13370, 240});
  lay.Line({13600, 290}, {13870, 195}, {kAsteroid3, kAsteroid3, kAsteroid2, kBlackHole});

  // The fourth climbs to a button between two black holes.
  lay.Coin({14900, 210});
  lay.Channel({15400, 210}, {15890, 125}, 130,
              {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2,
               kAsteroid3});
  lay.Gate({16150, 125}, 105, kBlackHole, kBlackHole);
  lay.SpaceBomb({16150, 125}, 16800);

  // Pit props, high and low.
  lay.Line({17800, 32}, {17800, 150}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Line({18170, 170}, {18170, 288}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Coin({18170, 70});

  // The deepest gallery dives, turns at a black hole and climbs to the last button.
  lay.Coin({19300, 180});
  lay.Shield({20200, 115});
  lay.Channel({20700, 115}, {21120, 205}, 135,
              {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Floating(kBlackHole, {21350, 115});
  lay.Channel({21600, 205}, {22020, 125}, 135,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Gate({22300, 125}, 95, kBlackHole, kBlackHole);
  lay.SpaceBomb({22620, 230}, 23300);
  lay.Coin({23900, 150});
  lay.EndAt(kMachine, 25056.5);
}

// The satellite graveyard: tidy rows at first, then wrecks among their own debris.
void Part3(Layout& lay) {
  // Under one parked row and over the next.
  lay.Line({1100, 50}, {1260, 125}, {kSatellite, kSatellite});
  lay.Line({1650, 270}, {1810, 195}, {kSatellite, kSatellite});
  lay.Coin({1810, 90});

  // An avenue leads to the first button.
  lay.Coin({2600, 170});
  lay.Line({3150, 25}, {3370, 70}, {kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({3220, 295}, {3370, 270}, {kAsteroid3, kAsteroid3});
  lay.Gate({3500, 170}, 100, kSatellite, kSatellite);
  lay.Gate({3660, 170}, 100, kSatellite, kSatellite);
  lay.SpaceBomb({3660, 170}, 4350);

  // Three wrecks, each trailing its pieces to an edge.
  lay.Floating(kSatellite, {5400, 140});
  lay.Line({5520, 105}, {5660, 35}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Floating(kSatellite, {5900, 185});
  lay.Line({6030, 220}, {6170, 290}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Coin({5900, 80});
  lay.Floating(kSatellite, {6400, 140});
  lay.Line({6520, 105}, {6660, 35}, {kAsteroid2, kAsteroid3, kAsteroid3});

  // Two boulders have ploughed through the rows.
  lay.Coin({7600, 230});
  lay.Line({8300, 180}, {8520, 280}, {kAsteroid1, kAsteroid2, kAsteroid2});
  lay.Line({8800, 140}, {9020, 40}, {kAsteroid1, kAsteroid2, kAsteroid2});

  // Three stacks with one berth free in each, and the button in the last.
  lay.Shield({10100, 110});
  lay.Gate({10700, 110}, 105, kSatellite, kSatellite);
  lay.Floating(kAsteroid2, {10700, 280});
  lay.Gate({11120, 210}, 100, kSatellite, kSatellite);
  lay.Floating(kAsteroid2, {11120, 40});
  lay.Coin({11120, 210});
  lay.Gate({11540, 110}, 95, kSatellite, kSatellite);
  lay.Floating(kAsteroid2, {11540, 280});
  lay.SpaceBomb({11540, 110}, 12200);

  // The scrapyard: black holes swallow a stream of wreckage from each side.
  lay.Line({13300, 285}, {13560, 195}, {kAsteroid3, kAsteroid3, kAsteroid2, kBlackHole});
  lay.Coin({13560, 80});
  lay.Line({13830, 35}, {14090, 125}, {kAsteroid3, kAsteroid3, kAsteroid2, kBlackHole});

  // A lane through fine debris.
  lay.Coin({15100, 200});
  lay.Channel({15800, 200}, {16290, 130}, 130,
              {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid3,
               kAsteroid3});

  // A lone wreck lies across the middle.
  lay.Line({17400, 160}, {17640, 160}, {kAsteroid3, kSatellite, kAsteroid2});
  lay.Coin({17520, 260});
  lay.Coin({18700, 130});

  // The pile-up: two heaps and a gate of black holes, with the last button under a third heap.
  lay.Shield({19700, 220});
  lay.Line({20300, 40}, {20540, 140}, {kAsteroid3, kAsteroid1, kSatellite});
  lay.Line({20820, 280}, {21060, 180}, {kAsteroid3, kAsteroid1, kSatellite});
  lay.Gate({21480, 150}, 100, kBlackHole, kBlackHole);
  lay.Line({21800, 40}, {22060, 160}, {kAsteroid3, kAsteroid2, kSatellite});
  lay.SpaceBomb({22060, 260}, 22750);

  // The last of the dead, before the living station.
  lay.Line({23700, 200}, {23830, 270}, {kSatellite, kAsteroid2});
  lay.Coin({23700, 95});
  lay.EndAt(kMachine, 25604.5);
}

}  // namespace

const Level kSpace7{Part1, Part2, Part3};

}  // namespace game::campaign

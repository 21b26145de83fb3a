#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The money run: trails of coins draw the line through every stretch.
void Part1(Layout& lay) {
  // The first platform: an arc over the furniture, and down under a sign.
  lay.FloorRow(1200, {kBench, kSodaMachine, kBench});
  lay.CoinArc({1110, 130}, {1510, 130}, 60, 3);
  lay.FromCeiling(kTopSign, 2050);

  // The tunnel: a swoop under a black hole, and up over a wreck.
  lay.Floating(kBlackHole, {3300, 120});
  lay.CoinArc({3080, 190}, {3520, 190}, -55, 3);
  lay.OnFloor(kWreckedTrain, 4250);

  // The second platform: signs and furniture in turn.
  lay.Slalom(5650, 400, kHigh, {kTopSign, kSnackMachine, kTopSign, kBench, kTopSign});
  lay.Coin({6450, 200});

  // The tunnel: a trail slopes down from one gate to the next.
  lay.Gate({8500, 125}, 120, kBlackHole, kBlackHole);
  lay.CoinTrail({8500, 125}, {9200, 195}, 3);
  lay.Gate({9200, 195}, 120, kBlackHole, kBlackHole);
  lay.Shield({10200, 100});

  // The third platform: straight through a waiting room, then over a machine.
  lay.Corridor(11200, {kTopSign, kTopSign, kTopSign}, {kBench, kBench, kBench});
  lay.CoinTrail({11130, 155}, {11270, 155}, 2);
  lay.OnFloor(kSodaMachine, 11800);
  lay.FromCeiling(kTopSign, 12500);

  // The tunnel: a trail dives from a wreck to the button.
  lay.OnFloor(kWreckedTrain, 13500);
  lay.CoinTrail({13800, 120}, {14100, 220}, 3);
  lay.Bomb(14280, kWallMetro, 15050);

  // The fourth platform: two low gates with a hop between them.
  lay.Gate(16300, kTopSign, kBench);
  lay.OnFloor(kSnackMachine, 16750);
  lay.Coin({16750, 80});
  lay.Gate(17200, kTopSign, kBench);

  // The tunnel: under a black hole, and a trail that climbs away from the train.
  lay.Floating(kBlackHole, {18450, 95});
  lay.CoinTrail({18850, 190}, {19250, 80}, 3);
  lay.Train(19550);

  // The last platform: between a sign and a bench to the shield.
  lay.Floating(kBlackHole, {20500, 85});
  lay.Gate(21750, kTopSign, kBench);
  lay.Coin({21750, 155});
  lay.Shield({22950, 210});

  // The last tunnel: a swoop, a slot between a sign and a wreck, and a last dive.
  lay.Floating(kBlackHole, {24100, 115});
  lay.Coin({24100, 235});
  lay.Gate(24900, kTopSign, kWreckedTrain);
  lay.CoinTrail({24650, 128}, {24900, 128}, 2);
  lay.Floating(kBlackHole, {25600, 115});
  lay.Coin({25600, 235});
  lay.EndAt(kMachine, 27010.5);
}

// Rush hour: a train in the first tunnel, one in the third, and three in a row in the last.
void Part2(Layout& lay) {
  // The first platform: between a sign and a bench, then over the machines.
  lay.Gate(1400, kTopSign, kBench);
  lay.FloorRow(2050, {kSodaMachine, kSnackMachine});

  // Under a black hole, and up with the coins before the first train.
  lay.Floating(kBlackHole, {2950, 90});
  lay.CoinTrail({3300, 160}, {3550, 90}, 2);
  lay.Train(3850);
  lay.Floating(kBlackHole, {4750, 100});

  // The second platform: a hop over a machine into a waiting room.
  lay.OnFloor(kSnackMachine, 5900);
  lay.Corridor(6500, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({6500, 155});
  lay.Shield({7450, 90});

  // The blocked tunnel: a dive under a black hole between two wrecks.
  lay.OnFloor(kWreckedTrain, 8400);
  lay.Floating(kBlackHole, {8950, 105});
  lay.Coin({8950, 220});
  lay.OnFloor(kWreckedTrain, 9500);

  // The third platform: a slalom that ends at the button.
  lay.Slalom(10800, 380, kLow, {kBench, kTopSign, kSnackMachine, kTopSign});
  lay.Coin({11940, 210});
  lay.Bomb(12150, kWallMetro, 12900);

  // A high gate lines the ship up for the second train, and a low one follows it.
  lay.Gate({13800, 120}, 115, kBlackHole, kBlackHole);
  lay.Coin({14150, 90});
  lay.Train(14450);
  lay.Gate({15300, 185}, 115, kBlackHole, kBlackHole);
  lay.Coin({15300, 185});

  // The fourth platform: over a seat and the machines, then through a waiting room.
  lay.FloorRow(16500, {kBench, kSnackMachine, kSodaMachine});
  lay.Corridor(17400, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({17400, 155});

  // The tunnel: a black hole on either side of a wreck, and a sign on the way out.
  lay.Floating(kBlackHole, {18600, 170});
  lay.Coin({18600, 60});
  lay.OnFloor(kWreckedTrain, 19400);
  lay.Floating(kBlackHole, {19950, 90});
  lay.FromCeiling(kTopSign, 20900);

  // The last platform: a shield behind a low gate.
  lay.Gate(21800, kTopSign, kBench);
  lay.Shield({22650, 160});

  // Three trains. What hangs between them sends the ship down, and a coin calls it up in time.
  lay.Coin({22950, 95});
  lay.Train(23250);
  lay.FromCeiling(kTopSign, 23750);
  lay.Coin({24050, 95});
  lay.Train(24350);
  lay.Floating(kBlackHole, {24850, 65});
  lay.Coin({25200, 95});
  lay.Train(25500);
  lay.Floating(kBlackHole, {26200, 90});
  lay.Coin({26200, 210});
  lay.EndAt(kBigHead, 26914.5);
}

}  // namespace

const Level kMetro5{Part1, Part2};

}  // namespace game::campaign

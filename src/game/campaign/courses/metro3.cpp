#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The stopping line: each tunnel is worse than the one before.
void Part1(Layout& lay) {
  // The platform: over, under and over.
  lay.Slalom(1100, 550, kLow, {kSodaMachine, kTopSign, kSnackMachine});
  lay.Coin({1650, 210});

  // The first tunnel: a wreck, and a dive behind it.
  lay.OnFloor(kWreckedTrain, 3400);
  lay.Floating(kBlackHole, {4300, 100});
  lay.Coin({4300, 225});

  // The second platform: between a sign and a bench, then up over a machine.
  lay.Gate(5700, kTopSign, kBench);
  lay.OnFloor(kSodaMachine, 6800);

  // The second tunnel: a black hole and a coin lift the ship clear of a train.
  lay.Floating(kBlackHole, {8100, 225});
  lay.Coin({8500, 90});
  lay.Train(8850);
  lay.Floating(kBlackHole, {9900, 90});

  // The third platform: over a machine and under a sign to the shield.
  lay.Slalom(11200, 520, kLow, {kSnackMachine, kTopSign});
  lay.Shield({12500, 210});

  // The last tunnel: under a black hole, over a wreck and out under a sign.
  lay.Floating(kBlackHole, {13600, 110});
  lay.OnFloor(kWreckedTrain, 14300);
  lay.CoinTrail({14300, 100}, {15050, 200}, 2);
  lay.FromCeiling(kTopSign, 15050);
  lay.EndAt(kMachine, 16646.5);
}

// The wreck yard.
void Part2(Layout& lay) {
  // The platform: a bench by a drinks machine, and a sign.
  lay.FloorRow(1400, {kBench, kSodaMachine});
  lay.FromCeiling(kTopSign, 2150);

  // The first wreck lies between two black holes.
  lay.Floating(kBlackHole, {3100, 90});
  lay.OnFloor(kWreckedTrain, 3800);
  lay.CoinTrail({3800, 100}, {4500, 220}, 2);
  lay.Floating(kBlackHole, {4500, 90});

  // The second platform: between a sign and a bench, then over the machines.
  lay.Gate(5800, kTopSign, kBench);
  lay.Coin({5800, 155});
  lay.FloorRow(6900, {kSnackMachine, kSodaMachine});

  // Behind the second wreck a coin leads down to the button.
  lay.OnFloor(kWreckedTrain, 8200);
  lay.Coin({8700, 190});
  lay.Bomb(8950, kWallMetro, 9750);

  // The third platform: under a sign, and up to the shield over a bench.
  lay.FromCeiling(kTopSign, 11100);
  lay.Coin({11100, 210});
  lay.OnFloor(kBench, 12200);
  lay.Shield({12200, 110});

  // The pile-up: under a black hole, along two wrecks, and out through a gate.
  lay.Floating(kBlackHole, {13100, 95});
  lay.FloorRow(13800, {kWreckedTrain, kWreckedTrain});
  lay.Coin({13990, 100});
  lay.FromCeiling(kTopSign, 14750);
  lay.Gate({15250, 160}, 130, kBlackHole, kBlackHole);
  lay.Coin({15250, 160});
  lay.EndAt(kDogStatic, 16541.5);
}

}  // namespace

const Level kMetro3{Part1, Part2};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  // The platform: over a snack machine and under a sign.
  lay.OnFloor(kSnackMachine, 1300);
  lay.FromCeiling(kTopSign, 1950);
  lay.Coin({1950, 210});

  // The first train. Coins lead up out of its way, and a shield forgives those who come too late.
  lay.Shield({2900, 200});
  lay.CoinTrail({3400, 150}, {3700, 90}, 2);
  lay.Train(4100);

  // The next platform, and a dive under a black hole between its bench and its machine.
  lay.OnFloor(kBench, 5750);
  lay.Floating(kBlackHole, {6600, 100});
  lay.Coin({6600, 225});
  lay.OnFloor(kSodaMachine, 7400);

  // A coin tempts the ship down just before a wreck.
  lay.Coin({8750, 220});
  lay.OnFloor(kWreckedTrain, 9500);
  lay.EndAt(kMachine, 11495);
}

void Part2(Layout& lay) {
  // The platform: over the machines, then between a sign and a bench.
  lay.FloorRow(1500, {kSodaMachine, kSnackMachine});
  lay.Gate(2200, kTopSign, kBench);
  lay.Coin({2200, 155});

  // The tunnel: coins lead down to the button.
  lay.CoinTrail({3200, 110}, {3600, 200}, 2);
  lay.Bomb(3900, kWallMetro, 4700);

  // The next platform: a shield above a bench, then a slalom that runs to its far end.
  lay.OnFloor(kBench, 6100);
  lay.Shield({6100, 110});
  lay.Slalom(6500, 450, kLow, {kSnackMachine, kBlackHole, kSodaMachine});

  // The last tunnel: under a black hole and up over a wreck.
  lay.Floating(kBlackHole, {8900, 95});
  lay.Coin({8900, 220});
  lay.OnFloor(kWreckedTrain, 9650);
  lay.Coin({10300, 200});
  lay.EndAt(kNinjaStatic, 11474.5);
}

}  // namespace

const Level kMetro2{Part1, Part2};

}  // namespace game::campaign

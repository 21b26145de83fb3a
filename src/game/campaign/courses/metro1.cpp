#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Into the station, over a drinks machine, and along the tunnel past two wrecks.
void Part1(Layout& lay) {
  lay.Coin({1000, 200});
  lay.OnFloor(kSodaMachine, 1700);
  lay.Coin({2400, 230});
  lay.OnFloor(kWreckedTrain, 3400);
  lay.Coin({4150, 240});
  lay.OnFloor(kWreckedTrain, 4900);
  lay.EndAt(kMachine, 6244.5);
}

void Part2(Layout& lay) {
  // The platform: over a bench and a snack machine, and under the first sign.
  lay.FloorRow(1400, {kBench, kSnackMachine});
  lay.FromCeiling(kTopSign, 2150);
  lay.Coin({2150, 200});

  // The tunnel: a slow wave through three black holes.
  lay.Slalom(3200, 700, kHigh, {kBlackHole, kBlackHole, kBlackHole});
  lay.CoinTrail({3900, 100}, {4600, 215}, 2);
  lay.LampPost(5700);
  lay.EndAt(kMemoryFuses, 6310.5);
}

}  // namespace

const Level kMetro1{Part1, Part2};

}  // namespace game::campaign

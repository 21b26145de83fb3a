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

void Part2(Layout& lay) { lay.EndAt(kMemoryFuses, 6310.5); }

}  // namespace

const Level kMetro1{Part1, Part2};

}  // namespace game::campaign

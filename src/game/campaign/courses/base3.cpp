#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The first bomb, then a slalom of energy fields on the way to the Dog.
void Course(Layout& lay) {
  lay.Slalom(900, 420, kHigh, {kTutSmall, kTutBig});
  lay.Coin({1320, 85});

  lay.Say(1, "Lay over the BUTTON to activate the bomb", {2100, 170});
  lay.Bomb(2100, kWall, 2750);

  lay.Gate(3250, kObstacleUp, kBoxSmall);
  lay.Coin({3250, 180});
  lay.Shield({3600, 90});

  lay.Slalom(3950, 420, kHigh, {kEnergy, kEnergy, kEnergy, kEnergy, kEnergy});
  lay.Coin({4790, 225});

  // Between two black holes, and over a last crate.
  lay.Gate({6150, 160}, 120, kBlackHole, kBlackHole);
  lay.Coin({6150, 160});
  lay.OnFloor(kBoxBig, 6600);

  lay.Say(2, "Sometimes, the challenge you'll face is a BOSS", {7250, 150});
  lay.EndAt(kDogStatic, 7843.5);
}

}  // namespace

const Level kBase3{Course};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Through the stores to a locked door, and on to the power room behind it.
void Course(Layout& lay) {
  // The stores: over a pile of crates, under a press, then between the two.
  lay.OnFloor(kBoxSmall, 1070);
  lay.Stack(1150, {kBoxBig, kBoxSmall});
  lay.Coin({1150, 80});
  lay.FromCeiling(kObstacleUp, 1650);
  lay.Corridor(2500, {kObstacleUp, kObstacleUp}, {kBoxSmall});
  lay.Coin({2500, 180});

  // The second of two energy fields presses the ship down toward the button.
  lay.Slalom(3400, 420, kLow, {kEnergy, kEnergy});
  lay.Coin({4030, 235});
  lay.Bomb(4250, kWallDoor, 4950);

  // A straight, then a black hole in mid-air. The coin is on its narrower side.
  lay.Floating(kBlackHole, {6100, 170});
  lay.Coin({6100, 60});

  // Over the last crates and down to the shield.
  lay.Stack(7200, {kBoxBig, kBoxSmall});
  lay.Shield({8200, 210});

  // The power room.
  lay.Slalom(9150, 400, kHigh, {kEnergy, kEnergy, kEnergy});
  lay.CoinTrail({9550, 70}, {9950, 230}, 2);
  lay.EndAt(kMachine, 10878.5);
}

}  // namespace

const Level kBase5{Course};

}  // namespace game::campaign

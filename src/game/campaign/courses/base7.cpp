#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Four vaults, each with a digit behind its wall. There is no shield to be had.
void Course(Layout& lay) {
  // The first button lies behind a pile of crates.
  lay.Stack(1100, {kBoxBig, kBoxSmall});
  lay.Coin({1100, 80});
  lay.Bomb(1450, kWall, 2250);
  lay.Digit({2850, 120});

  // Under a black hole, over an energy field and down again to the second.
  lay.Coin({3500, 190});
  lay.Floating(kBlackHole, {4100, 100});
  lay.OnFloor(kEnergy, 4420);
  lay.Coin({4620, 180});
  lay.Bomb(4780, kWall, 5600);
  lay.Digit({6200, 200});

  // The third lies under a press, between a crate and a black hole.
  lay.Coin({6900, 110});
  lay.FromCeiling(kObstacleUp, 7500);
  lay.OnFloor(kBoxBig, 7820);
  lay.FromCeiling(kObstacleUp, 8140);
  lay.Coin({7820, 125});
  lay.Bomb(8140, kWall, 9200);
  lay.Floating(kBlackHole, {8460, 230});
  lay.Digit({9800, 110});

  // A gate of black holes guards the way to the last vault.
  lay.Gate({11100, 150}, 100, kBlackHole, kBlackHole);
  lay.Coin({11100, 150});

  // Under a field, down to its button and straight up again.
  lay.FromCeiling(kEnergy, 12260);
  lay.Coin({12260, 225});
  lay.Bomb(12450, kWallDoor, 13500);
  lay.Floating(kBlackHole, {12780, 205});
  lay.Coin({12780, 85});
  lay.Digit({14200, 160});
  lay.EndAt(kCodeBreaker, 15490);
}

}  // namespace

const Level kBase7{Course};

}  // namespace game::campaign

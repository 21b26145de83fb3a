#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Four rooms, each with a digit of the code; two of them are locked.
void Course(Layout& lay) {
  lay.Stack(850, {kBoxBig, kBoxSmall});
  lay.Coin({850, 80});
  lay.Digit({1100, 110});
  lay.FromCeiling(kObstacleUp, 1350);
  lay.Bomb(1600, kWallDoor, 2150);

  lay.Digit({2400, 160});
  lay.Slalom(2700, 380, kHigh, {kBlackHole, kEnergy, kEnergy});
  lay.Coin({3080, 70});
  lay.Digit({3720, 120});

  // The second button lies just behind a pile of crates.
  lay.Stack(3980, {kBoxBig, kBoxSmall});
  lay.Shield({3980, 80});
  lay.Bomb(4330, kWall, 4850);

  lay.Corridor(5250, {kObstacleUp}, {kBoxSmall, kBoxSmall});
  lay.Coin({5250, 180});
  lay.Digit({5550, 160});
  lay.Gate({5900, 150}, 120, kBlackHole, kBlackHole);
  lay.Coin({5900, 150});
  lay.EndAt(kCodeBreaker, 6739);
}

}  // namespace

const Level kBase4{Course};

}  // namespace game::campaign

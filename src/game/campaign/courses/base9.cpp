#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The Skull's keep: an outer door, three walls, a moat of black holes and a double door.
void Course(Layout& lay) {
  // The outer door.
  lay.FromCeiling(kObstacleUp, 900);
  lay.Stack(1220, {kBoxBig, kBoxSmall});
  lay.Coin({1220, 80});
  lay.Bomb(1570, kWallDoor, 2300);

  // A black hole hangs over the first wall's button.
  lay.Coin({3100, 200});
  lay.Floating(kBlackHole, {3700, 140});
  lay.Bomb(3700, kWall, 4400);

  // The second wall's lies between two fields.
  lay.OnFloor(kEnergy, 5200);
  lay.Coin({5400, 180});
  lay.Bomb(5540, kWall, 6500);
  lay.OnFloor(kEnergy, 5880);

  // The third wall's comes after a climb over crates and a dive under a press.
  lay.Coin({7100, 110});
  lay.OnFloor(kBoxSmall, 7620);
  lay.Stack(7700, {kBoxBig, kBoxSmall});
  lay.FromCeiling(kObstacleUp, 7990);
  lay.Bomb(8150, kWall, 8900);

  // The moat: three gates, high, low and high.
  lay.Coin({9800, 150});
  lay.Gate({10700, 130}, 110, kBlackHole, kBlackHole);
  lay.Gate({11100, 185}, 100, kBlackHole, kBlackHole);
  lay.Coin({11100, 185});
  lay.Gate({11500, 130}, 100, kBlackHole, kBlackHole);

  // A rest with one pile to hop over, and the only shield.
  lay.Coin({12400, 200});
  lay.Stack(13350, {kBoxBig, kBoxSmall});
  lay.Coin({13350, 80});
  lay.Shield({14400, 200});

  // A last slalom, then both buttons of the double door with a crate between them.
  lay.Slalom(15200, 300, kHigh, {kBlackHole, kEnergy, kEnergy});
  lay.Coin({15500, 70});
  lay.Floating(kBlackHole, {16100, 210});
  lay.Bomb(16450, kWallDoor, 17600);
  lay.OnFloor(kBoxBig, 16750);
  lay.Bomb(17050, kWallDoor, 18100);
  lay.Coin({18650, 160});
  lay.EndAt(kBigHead, 19471.5);
}

}  // namespace

const Level kBase9{Course};

}  // namespace game::campaign

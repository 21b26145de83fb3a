#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The reactor: its fences of energy grow closer on the way to the core.
void Course(Layout& lay) {
  // Over a pyramid of crates.
  lay.OnFloor(kBoxSmall, 900);
  lay.Stack(958, {kBoxSmall, kBoxSmall});
  lay.Stack(1016, {kBoxSmall, kBoxSmall, kBoxSmall});
  lay.Stack(1074, {kBoxSmall, kBoxSmall});
  lay.OnFloor(kBoxSmall, 1132);
  lay.Coin({1016, 60});

  // Under the first fence and on to the button.
  lay.CeilingRow(1600, {kEnergy, kEnergy});
  lay.Bomb(1900, kWall, 2550);

  // A weave through three black holes.
  lay.Slalom(3100, 400, kHigh, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({3500, 105});

  // A shield, three double fences and a low passage.
  lay.Shield({4500, 190});
  lay.FloorRow(5050, {kEnergy, kEnergy});
  lay.CeilingRow(5520, {kEnergy, kEnergy});
  lay.Coin({5550, 230});
  lay.FloorRow(5990, {kEnergy, kEnergy});
  lay.Corridor(6600, {kObstacleUp, kObstacleUp}, {kBoxSmall, kBoxSmall, kBoxSmall, kBoxSmall});
  lay.Coin({6600, 180});

  // After a rest, the second button lies in a pit between two piles.
  lay.Floating(kBlackHole, {7700, 80});
  lay.Stack(8100, {kBoxBig, kBoxSmall});
  lay.Coin({8340, 190});
  lay.Bomb(8500, kWallDoor, 9400);
  lay.Stack(8900, {kBoxBig, kBoxSmall});

  // The core: five fields between two gates of black holes.
  lay.Shield({9950, 160});
  lay.Gate({10450, 160}, 120, kBlackHole, kBlackHole);
  lay.Slalom(10830, 380, kLow, {kEnergy, kEnergy, kEnergy, kEnergy, kEnergy});
  lay.Coin({11590, 70});
  lay.Gate({12730, 160}, 110, kBlackHole, kBlackHole);
  lay.Coin({12730, 160});
  lay.EndAt(kNinjaStatic, 13699.5);
}

}  // namespace

const Level kBase6{Course};

}  // namespace game::campaign

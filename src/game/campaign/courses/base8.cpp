#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Four tight spots, each with a shield before it and a straight after it.
void Course(Layout& lay) {
  // Between a press and a crate, over a field and down to the button.
  lay.Shield({850, 160});
  lay.Gate(1450, kObstacleUp, kBoxSmall);
  lay.Coin({1450, 180});
  lay.OnFloor(kEnergy, 1760);
  lay.Bomb(2120, kWall, 2900);
  lay.Coin({3600, 130});

  // The needle's eye under a field, then over a pile and under a black hole.
  lay.Shield({4300, 90});
  lay.CoinTrail({4800, 192}, {5100, 192}, 2);
  lay.Gate(5100, kEnergy, kBoxSmall);
  lay.Stack(5420, {kBoxSmall, kBoxSmall});
  lay.Floating(kBlackHole, {5740, 110});
  lay.Bomb(5950, kWall, 6800);
  lay.Coin({7500, 200});

  // Two fields hang in mid-air. The coins go over one and under the other.
  lay.Shield({8200, 120});
  lay.Floating(kEnergy, {8900, 175});
  lay.Coin({8900, 55});
  lay.Floating(kEnergy, {9400, 140});
  lay.Coin({9400, 258});
  lay.Floating(kBlackHole, {9850, 230});
  lay.Coin({10900, 110});

  // The fastest slalom of the base ends in a slot, with the last button just behind it.
  lay.Shield({11900, 200});
  lay.Slalom(12700, 300, kLow, {kEnergy, kEnergy, kEnergy});
  lay.Coin({13000, 220});
  lay.Gate(13620, kObstacleUp, kBoxSmall);
  lay.Bomb(13920, kWall, 14700);
  lay.Coin({15200, 160});
  lay.EndAt(kMachine, 15976.5);
}

}  // namespace

const Level kBase8{Course};

}  // namespace game::campaign

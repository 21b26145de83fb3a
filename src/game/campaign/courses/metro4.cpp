#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Black holes have taken the tunnels, and the platforms are the only rest.
void Part1(Layout& lay) {
  // The platform: over a machine, then between a sign and a bench.
  lay.OnFloor(kSodaMachine, 1100);
  lay.Gate(1900, kTopSign, kBench);
  lay.Coin({1900, 155});

  // The first tunnel: a slalom.
  lay.Slalom(3150, 450, kHigh, {kBlackHole, kBlackHole, kBlackHole, kBlackHole});
  lay.CoinTrail({3600, 100}, {4050, 210}, 2);

  // The second platform: a row of seats under the signs.
  lay.Corridor(5900, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Shield({7100, 90});

  // The second tunnel: a roof of holes comes down, and a floor of them rises to a wreck.
  lay.Line({8100, 55}, {8460, 130}, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({8460, 240});
  lay.Line({8950, 265}, {9310, 195}, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({9310, 85});
  lay.OnFloor(kWreckedTrain, 9750);

  // The third platform: the button lies under a sign, beyond the snack machine.
  lay.OnFloor(kSnackMachine, 11100);
  lay.FromCeiling(kTopSign, 11550);
  lay.Coin({11380, 190});
  lay.Bomb(11550, kWallMetro, 12350);

  // The third tunnel: a high gate, a low gate and a wreck.
  lay.Gate({13400, 125}, 120, kBlackHole, kBlackHole);
  lay.Gate({14100, 190}, 120, kBlackHole, kBlackHole);
  lay.Coin({14100, 190});
  lay.OnFloor(kWreckedTrain, 14900);

  // The last platform: under a sign, between signs and seats, and down to the shield.
  lay.FromCeiling(kTopSign, 16100);
  lay.Corridor(16900, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({16900, 155});
  lay.Shield({17900, 210});

  // The last tunnel: a channel that falls, then a narrow gate.
  lay.Channel({18700, 125}, {19700, 195}, 120,
              {kBlackHole, kBlackHole, kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({19200, 170});
  lay.Gate({20550, 150}, 110, kBlackHole, kBlackHole);
  lay.Coin({20550, 150});
  lay.EndAt(kMachine, 21822.5);
}

// Waiting rooms: signs and seats keep the ship in mid-air, and every platform shows a digit.
void Part2(Layout& lay) {
  // The first platform: a short waiting room.
  lay.Corridor(1500, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({1500, 155});
  lay.Digit({2150, 160});

  // The tunnel: under a black hole, over a wreck and under another.
  lay.Floating(kBlackHole, {3100, 100});
  lay.OnFloor(kWreckedTrain, 3750);
  lay.Floating(kBlackHole, {4400, 100});
  lay.Coin({4400, 220});

  // The second platform: a machine at each end of the waiting room.
  lay.OnFloor(kSodaMachine, 5600);
  lay.Corridor(6150, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({6150, 155});
  lay.OnFloor(kSnackMachine, 6700);
  lay.Digit({7300, 120});

  // A shield, and coins that lead up out of the first train's way.
  lay.Shield({8000, 200});
  lay.CoinTrail({8400, 140}, {8650, 90}, 2);
  lay.Train(8950);
  lay.Floating(kBlackHole, {9850, 90});

  // The third platform: the button lies behind a bench, and the digit behind the wall.
  lay.Gate(10850, kTopSign, kBench);
  lay.Coin({11090, 210});
  lay.Bomb(11280, kWallMetro, 11950);
  lay.Digit({12500, 160});

  // The tunnel: through a gate, over a wreck and under a sign.
  lay.Gate({13500, 175}, 120, kBlackHole, kBlackHole);
  lay.Coin({13500, 175});
  lay.OnFloor(kWreckedTrain, 14300);
  lay.FromCeiling(kTopSign, 14950);

  // The last platform: the longest waiting room, with the machines just beyond it.
  lay.Corridor(16300, {kTopSign, kTopSign, kTopSign, kTopSign}, {kBench, kBench, kBench, kBench});
  lay.CoinTrail({16160, 155}, {16440, 155}, 2);
  lay.FloorRow(16950, {kSnackMachine, kSodaMachine});
  lay.Digit({17550, 130});

  // The last tunnel: a slalom that throws the ship up over the second train.
  lay.Shield({18100, 200});
  lay.Slalom(18650, 400, kHigh, {kTopSign, kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({19850, 95});
  lay.Train(20200);
  lay.FromCeiling(kTopSign, 20850);
  lay.Coin({20850, 200});
  lay.LampPost(21300);
  lay.EndAt(kCodeBreaker, 21861);
}

}  // namespace

const Level kMetro4{Part1, Part2};

}  // namespace game::campaign

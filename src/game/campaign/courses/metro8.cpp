#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Black holes fill the tunnels, and each digit waits behind a wall.
void Part1(Layout& lay) {
  // The platform: under, over and under.
  lay.LampPost(900);
  lay.Slalom(1200, 320, kHigh, {kTopSign, kSodaMachine, kTopSign});
  lay.Coin({1520, 80});

  // The same again in the tunnel, round black holes, and out over a wreck.
  lay.CoinTrail({2700, 140}, {3000, 210}, 2);
  lay.Slalom(3300, 340, kHigh, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({3640, 100});
  lay.OnFloor(kWreckedTrain, 4550);

  // Down under a sign to the first button.
  lay.FromCeiling(kTopSign, 5700);
  lay.CoinTrail({5700, 160}, {5980, 230}, 2);
  lay.Bomb(6200, kWallMetro, 6900);
  lay.Digit({7850, 200});

  // Up over a train and down through a gate.
  lay.CoinTrail({8200, 150}, {8450, 90}, 2);
  lay.Train(8800);
  lay.Gate({9700, 190}, 105, kBlackHole, kBlackHole);
  lay.Coin({9700, 190});

  // Coins keep the ship low until a machine, and then a train passes under a sign.
  lay.CeilingRow(10900, {kTopSign, kTopSign, kTopSign});
  lay.CoinTrail({10900, 210}, {11170, 210}, 2);
  lay.OnFloor(kSnackMachine, 11550);
  lay.Train(12300);
  lay.FromCeiling(kTopSign, 12300);

  // A shield for two pairs of black holes, one to dive under and one to climb over, and a wreck.
  lay.Shield({13300, 200});
  lay.Line({13900, 85}, {14040, 125}, {kBlackHole, kBlackHole});
  lay.Coin({14040, 235});
  lay.Line({14480, 235}, {14620, 195}, {kBlackHole, kBlackHole});
  lay.Coin({14620, 85});
  lay.OnFloor(kWreckedTrain, 15250);

  // The second button, and a machine between it and its wall.
  lay.FromCeiling(kTopSign, 16300);
  lay.Bomb(16300, kWallMetro, 17100);
  lay.OnFloor(kSodaMachine, 16680);
  lay.Digit({18130, 110});

  // The slot above a wreck, a dive, and up again for a train.
  lay.Coin({18700, 128});
  lay.Gate(19100, kTopSign, kWreckedTrain);
  lay.Floating(kBlackHole, {19650, 110});
  lay.Coin({19650, 220});
  lay.Train(20150);

  // A breather, and a short slalom off the platform.
  lay.CoinArc({21300, 190}, {21560, 190}, -40, 3);
  lay.Slalom(22250, 320, kHigh, {kTopSign, kSnackMachine, kTopSign});

  // A slope of black holes presses the ship down on to the third button.
  lay.Shield({23500, 90});
  lay.Line({24100, 60}, {24400, 140}, {kBlackHole, kBlackHole, kBlackHole});
  lay.CoinTrail({24100, 190}, {24400, 250}, 2);
  lay.Bomb(24700, kWallMetro, 25500);
  lay.Digit({25900, 170});

  // Two trains through the station.
  lay.Coin({26900, 90});
  lay.Train(27300);
  lay.FromCeiling(kTopSign, 27700);
  lay.Train(28100);
  lay.FromCeiling(kTopSign, 28100);

  // A high gate and a low one.
  lay.CoinArc({29300, 200}, {29560, 200}, 40, 3);
  lay.Gate({30400, 120}, 100, kBlackHole, kBlackHole);
  lay.Coin({30400, 120});
  lay.Gate({30800, 200}, 100, kBlackHole, kBlackHole);
  lay.Coin({30800, 200});

  // Under the signs and over a machine.
  lay.CeilingRow(31900, {kTopSign, kTopSign});
  lay.OnFloor(kSodaMachine, 32400);

  // The last button lies between a wreck and a black hole.
  lay.Shield({33200, 200});
  lay.Corridor(33900, {kTopSign, kTopSign}, {kWreckedTrain});
  lay.Bomb(34400, kWallMetro, 35250);
  lay.Floating(kBlackHole, {34780, 220});
  lay.Coin({34780, 95});
  lay.Digit({36150, 190});

  // A train under a low roof.
  lay.CoinTrail({36750, 200}, {37050, 128}, 2);
  lay.Train(37500);
  lay.CeilingRow(37430, {kTopSign, kTopSign});

  // The first tunnel's slalom once more, but tighter, and with a roof over the wreck.
  lay.Shield({38750, 200});
  lay.Slalom(39400, 290, kHigh, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({39690, 100});
  lay.Corridor(40500, {kTopSign, kTopSign}, {kWreckedTrain});
  lay.CoinTrail({41250, 130}, {41490, 210}, 3);
  lay.EndAt(kCodeBreaker, 42599);
}

// The wreck yard: narrow slots between the signs and the roofs of trains, standing or running.
void Part2(Layout& lay) {
  // Over a machine and a bench, and under the sign at the platform's end.
  lay.LampPost(1130);
  lay.FloorRow(1550, {kSodaMachine, kBench});
  lay.FromCeiling(kTopSign, 2200);
  lay.Coin({2200, 200});

  // The first slot. A black hole drives the ship down out of it, and a train up again.
  lay.Gate(3300, kTopSign, kWreckedTrain);
  lay.CoinTrail({3150, 128}, {3450, 128}, 2);
  lay.Floating(kBlackHole, {3850, 115});
  lay.Coin({3850, 230});
  lay.Train(4400);

  // Low under the signs, then high over a machine and a train.
  lay.CeilingRow(5900, {kTopSign, kTopSign, kTopSign});
  lay.CoinTrail({5900, 200}, {6170, 200}, 2);
  lay.OnFloor(kSodaMachine, 6520);
  lay.Coin({7100, 90});
  lay.Train(7500);

  // Down into the hollow between two wrecks.
  lay.OnFloor(kWreckedTrain, 8900);
  lay.Coin({8900, 100});
  lay.Floating(kBlackHole, {9400, 115});
  lay.Coin({9400, 230});
  lay.OnFloor(kWreckedTrain, 9900);

  // A trail of coins lines the ship up for a slot that moves.
  lay.CoinTrail({11200, 210}, {11500, 128}, 3);
  lay.Train(11900);
  lay.CeilingRow(11830, {kTopSign, kTopSign});

  // Through a low gate to the button, and up into a slot before the wall.
  lay.Shield({13000, 210});
  lay.Gate({13600, 195}, 105, kBlackHole, kBlackHole);
  lay.Coin({13600, 195});
  lay.Bomb(13950, kWallMetro, 14950);
  lay.Gate(14450, kTopSign, kWreckedTrain);

  // A slalom down the platform.
  lay.Slalom(16200, 310, kHigh, {kTopSign, kSodaMachine, kTopSign, kSnackMachine, kTopSign});
  lay.Coin({16510, 80});
  lay.Coin({17440, 200});

  // Two trains, and a dive behind them.
  lay.Coin({18400, 90});
  lay.Train(18800);
  lay.FromCeiling(kTopSign, 19200);
  lay.Train(19600);
  lay.Floating(kBlackHole, {20350, 115});
  lay.Coin({20350, 230});

  // A calm platform.
  lay.CoinArc({21300, 130}, {21560, 130}, 40, 3);
  lay.Corridor(22500, {kTopSign, kTopSign}, {kBench, kBench});

  // Over, under and over the black holes.
  lay.Shield({23400, 90});
  lay.Slalom(24100, 320, kLow, {kBlackHole, kBlackHole, kBlackHole, kTopSign});
  lay.Coin({24420, 210});

  // A train under a sign, then over a machine and sharply down.
  lay.Coin({26250, 128});
  lay.Train(26700);
  lay.FromCeiling(kTopSign, 26700);
  lay.OnFloor(kSodaMachine, 27600);
  lay.Floating(kBlackHole, {27930, 110});
  lay.Coin({27930, 225});

  // The longest slot, over two wrecks end to end, with a black hole at its mouth.
  lay.Shield({28900, 200});
  lay.Corridor(29850, {kTopSign, kTopSign, kTopSign, kTopSign}, {kWreckedTrain, kWreckedTrain});
  lay.CoinTrail({29550, 128}, {30150, 128}, 3);
  lay.Floating(kBlackHole, {30600, 115});
  lay.Train(31200);

  // Room for a turbo, then the button under a black hole, and a last wreck.
  lay.CoinArc({32500, 130}, {32760, 130}, 40, 3);
  lay.Coin({33850, 220});
  lay.Floating(kBlackHole, {34100, 125});
  lay.Bomb(34100, kWallMetro, 35100);
  lay.Gate(34600, kTopSign, kWreckedTrain);

  // A high gate, and down under the signs for the shield.
  lay.Gate({36100, 125}, 100, kBlackHole, kBlackHole);
  lay.Coin({36100, 125});
  lay.CeilingRow(37100, {kTopSign, kTopSign});
  lay.Shield({37800, 190});

  // Three trains leave the yard, the last under the lowest roof.
  lay.Train(38500);
  lay.FromCeiling(kTopSign, 38900);
  lay.Train(39300);
  lay.Floating(kBlackHole, {39700, 75});
  lay.Train(40150);
  lay.CeilingRow(40080, {kTopSign, kTopSign, kTopSign});
  lay.CoinArc({41250, 170}, {41510, 170}, 40, 3);
  lay.EndAt(kMemoryFuses, 42599.5);
}

}  // namespace

const Level kMetro8{Part1, Part2};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Rush hour: the trains come in ever longer waves.
void Part1(Layout& lay) {
  // The platform: over a bench, then between the machines under a sign.
  lay.OnFloor(kBench, 900);
  lay.Slalom(1400, 320, kLow, {kSnackMachine, kTopSign, kSodaMachine});
  lay.Coin({1720, 190});

  // One train, and a dive under a black hole behind it.
  lay.CoinTrail({2800, 160}, {3050, 90}, 2);
  lay.Train(3400);
  lay.Floating(kBlackHole, {4150, 100});
  lay.Coin({4150, 220});

  // Through a gate, down to the button and straight up over a machine.
  lay.Gate(5700, kTopSign, kBench);
  lay.Coin({5700, 160});
  lay.Bomb(6200, kWallMetro, 7000);
  lay.OnFloor(kSodaMachine, 6550);

  // Two trains, with a sign to duck between them.
  lay.CoinTrail({7900, 160}, {8150, 90}, 2);
  lay.Train(8500);
  lay.FromCeiling(kTopSign, 8900);
  lay.Train(9300);
  lay.Floating(kBlackHole, {10100, 110});
  lay.Coin({10100, 230});

  // A shield for a slalom of black holes, and for the slot above a wreck.
  lay.Shield({11100, 210});
  lay.OnFloor(kBench, 11500);
  lay.Slalom(11900, 300, kHigh, {kBlackHole, kSnackMachine, kBlackHole});
  lay.Coin({12200, 80});
  lay.Gate(13300, kTopSign, kWreckedTrain);
  lay.Coin({13300, 128});

  // Three black holes in mid-lane, to be passed wide on either side.
  lay.Line({14450, 125}, {15150, 195}, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({14450, 235});
  lay.Coin({15150, 85});

  // An empty platform, with a button at its far end.
  lay.CoinArc({16250, 150}, {16510, 150}, 40, 3);
  lay.FromCeiling(kTopSign, 17200);
  lay.Bomb(17200, kWallMetro, 17900);

  // Two trains again, but now a black hole pushes the ship down between them.
  lay.Coin({18550, 90});
  lay.Train(18900);
  lay.Floating(kBlackHole, {19300, 80});
  lay.Train(19700);
  lay.Coin({19700, 90});

  // A crowded platform.
  lay.Corridor(21300, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({21300, 155});
  lay.FloorRow(21800, {kSodaMachine, kSnackMachine});
  lay.FromCeiling(kTopSign, 22250);

  // Over a wreck, under one black hole for the button, and over the next.
  lay.Coin({23200, 200});
  lay.OnFloor(kWreckedTrain, 23900);
  lay.Floating(kBlackHole, {24400, 120});
  lay.Bomb(24400, kWallMetro, 25250);
  lay.Floating(kBlackHole, {24800, 225});
  lay.Coin({24800, 100});

  // Three trains run through the station.
  lay.Shield({26200, 170});
  lay.Coin({26650, 90});
  lay.Train(27000);
  lay.FromCeiling(kTopSign, 27400);
  lay.Train(27800);
  lay.Coin({27800, 80});
  lay.Floating(kBlackHole, {28200, 80});
  lay.Train(28600);
  lay.FromCeiling(kTopSign, 28600);

  // A quiet tunnel, then a slalom down the platform.
  lay.CoinArc({30000, 190}, {30260, 190}, -40, 3);
  lay.Slalom(31700, 300, kHigh, {kTopSign, kSodaMachine, kBlackHole, kSnackMachine});
  lay.Gate(33100, kTopSign, kBench);
  lay.Coin({33100, 160});

  // A low gate of black holes between two wrecks.
  lay.Shield({33900, 220});
  lay.OnFloor(kWreckedTrain, 34500);
  lay.Gate({35050, 195}, 95, kBlackHole, kBlackHole);
  lay.Coin({35050, 195});
  lay.OnFloor(kWreckedTrain, 35600);
  lay.Floating(kBlackHole, {36100, 100});

  // The last button lies behind a bench, and a high gate behind its wall.
  lay.OnFloor(kBench, 37300);
  lay.CoinTrail({37050, 110}, {37500, 190}, 2);
  lay.Bomb(37700, kWallMetro, 38500);
  lay.Gate({39700, 120}, 95, kBlackHole, kBlackHole);
  lay.Coin({39700, 120});

  // Four trains nose to tail, the last one under a low roof.
  lay.Coin({40800, 220});
  lay.Shield({41700, 100});
  lay.Train(42100);
  lay.FromCeiling(kTopSign, 42500);
  lay.Train(42900);
  lay.Floating(kBlackHole, {43300, 80});
  lay.Train(43700);
  lay.Floating(kBlackHole, {44100, 80});
  lay.Train(44500);
  lay.CeilingRow(44480, {kTopSign, kTopSign});

  // The line is clear.
  lay.CoinArc({45900, 170}, {46160, 170}, 40, 3);
  lay.EndAt(kMachine, 47762.5);
}

// Seven walls bar the way to the Skull, and each button is guarded in another way.
void Part2(Layout& lay) {
  // Off the platform, and down a trail to the first button, which lies in the open.
  lay.Slalom(1400, 320, kHigh, {kTopSign, kSodaMachine, kTopSign});
  lay.CoinTrail({2500, 160}, {2860, 235}, 4);
  lay.Bomb(3050, kWallMetro, 3750);

  // Up out of a train's way.
  lay.CoinTrail({4300, 180}, {4600, 90}, 4);
  lay.Train(4900);

  // The second lies between a bench and a machine.
  lay.Gate(6200, kTopSign, kBench);
  lay.Bomb(6600, kWallMetro, 7400);
  lay.OnFloor(kSodaMachine, 6950);
  lay.CoinArc({6830, 120}, {7070, 120}, 40, 4);

  // Through the slot above a wreck, under a black hole and up over a train.
  lay.Gate(8500, kTopSign, kWreckedTrain);
  lay.CoinTrail({8350, 128}, {8650, 128}, 4);
  lay.Floating(kBlackHole, {9100, 105});
  lay.CoinArc({8980, 195}, {9220, 195}, -30, 3);
  lay.Train(9650);

  // The third lies under the signs, with a machine close behind.
  lay.CoinTrail({10800, 110}, {11160, 230}, 4);
  lay.CeilingRow(11300, {kTopSign, kTopSign});
  lay.Bomb(11370, kWallMetro, 12150);
  lay.OnFloor(kSnackMachine, 11720);

  // A shield for a low gate of black holes and the two trains after it.
  lay.Shield({13100, 220});
  lay.Gate({13800, 195}, 100, kBlackHole, kBlackHole);
  lay.CoinTrail({13700, 195}, {13900, 195}, 3);
  lay.Train(14400);
  lay.FromCeiling(kTopSign, 14800);
  lay.Train(15200);

  // A wave of coins along a quiet platform.
  lay.CoinArc({16300, 160}, {16750, 160}, 80, 4);
  lay.OnFloor(kBench, 16525);
  lay.CoinArc({17050, 160}, {17500, 160}, -80, 4);

  // The fourth lies under a black hole, just before a wreck.
  lay.CoinTrail({18300, 170}, {18540, 240}, 3);
  lay.Floating(kBlackHole, {18700, 125});
  lay.Bomb(18700, kWallMetro, 19650);
  lay.OnFloor(kWreckedTrain, 19180);

  // A slalom from one end of the platform to the other.
  lay.CoinTrail({20600, 200}, {21000, 100}, 3);
  lay.Slalom(21450, 300, kLow, {kSodaMachine, kTopSign, kSnackMachine, kTopSign, kSodaMachine});
  lay.Coin({21750, 180});
  lay.Coin({22350, 180});

  // Stay high for two trains, then dive.
  lay.CoinTrail({23400, 180}, {23700, 90}, 4);
  lay.Train(24000);
  lay.Train(24800);
  lay.Floating(kBlackHole, {25500, 100});
  lay.CoinArc({25380, 195}, {25620, 195}, -30, 3);

  // The fifth is hard by its wall.
  lay.Gate(26550, kTopSign, kBench);
  lay.Bomb(26900, kWallMetro, 27350);

  // Room for a turbo, then a shield for two black holes and a train under a low roof.
  lay.CoinArc({28000, 220}, {29000, 220}, 130, 6);
  lay.Shield({29600, 90});
  lay.Slalom(30400, 300, kHigh, {kBlackHole, kBlackHole});
  lay.Train(31500);
  lay.CeilingRow(31430, {kTopSign, kTopSign});

  // Over the machines and down through a gate.
  lay.FloorRow(32500, {kSnackMachine, kSodaMachine});
  lay.Gate(33100, kTopSign, kBench);
  lay.CoinTrail({33020, 155}, {33180, 155}, 3);

  // The sixth lies in the hollow between a wreck and a black hole.
  lay.OnFloor(kWreckedTrain, 34350);
  lay.CoinTrail({34600, 130}, {34760, 220}, 3);
  lay.Bomb(34850, kWallMetro, 35750);
  lay.Floating(kBlackHole, {35250, 215});

  // A long swing that ends high, above a train, and one more slot over a wreck.
  lay.CoinArc({36700, 130}, {37900, 100}, -110, 6);
  lay.Train(38300);
  lay.FromCeiling(kTopSign, 38700);
  lay.Corridor(39900, {kTopSign, kTopSign}, {kWreckedTrain});
  lay.CoinTrail({39780, 128}, {40020, 128}, 3);

  // The Skull's guard: three trains among black holes, and the seventh button at the end of them.
  lay.Shield({41300, 200});
  lay.CoinTrail({41550, 140}, {41700, 95}, 2);
  lay.Train(42100);
  lay.FromCeiling(kTopSign, 42500);
  lay.Train(42900);
  lay.Floating(kBlackHole, {43300, 80});
  lay.Train(43700);
  lay.CeilingRow(43630, {kTopSign, kTopSign});
  lay.Slalom(44350, 300, kHigh, {kBlackHole, kBlackHole, kTopSign});
  lay.Bomb(45000, kWallMetro, 45700);

  // The treasure behind the last wall.
  lay.CoinArc({46150, 200}, {46920, 200}, 110, 8);
  lay.EndAt(kBigHead, 47603.5);
}

}  // namespace

const Level kMetro9{Part1, Part2};

}  // namespace game::campaign

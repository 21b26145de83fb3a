#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The closed line: five walls, and their buttons hidden among the furniture.
void Part1(Layout& lay) {
  // The platform: over a bench, then between the machines under a sign.
  lay.OnFloor(kBench, 900);
  lay.LampPost(1100);
  lay.Slalom(1450, 340, kLow, {kSodaMachine, kTopSign, kSnackMachine});
  lay.Coin({1790, 190});

  // The first button lies in the open, and a wreck behind its wall.
  lay.Coin({2900, 200});
  lay.Bomb(3200, kWallMetro, 3900);
  lay.OnFloor(kWreckedTrain, 4700);

  // Through a gate, over two machines, under a sign, and up for a train.
  lay.Gate(5700, kTopSign, kBench);
  lay.FloorRow(6200, {kSodaMachine, kSodaMachine});
  lay.FromCeiling(kTopSign, 6650);
  lay.Coin({6650, 200});
  lay.Coin({7300, 90});
  lay.Train(7700);

  // A quiet tunnel with one black hole.
  lay.Digit({8900, 150});
  lay.Floating(kBlackHole, {9800, 110});
  lay.Coin({9800, 230});

  // The second button lies between two machines.
  lay.Shield({10600, 90});
  lay.OnFloor(kSnackMachine, 11100);
  lay.FromCeiling(kTopSign, 11470);
  lay.Bomb(11470, kWallMetro, 12300);
  lay.OnFloor(kSodaMachine, 11840);

  // The slot above a wreck, a dive, and up again for a train.
  lay.Gate(13400, kTopSign, kWreckedTrain);
  lay.Coin({13400, 128});
  lay.Floating(kBlackHole, {13950, 105});
  lay.Train(14500);

  // Along the benches to the second digit.
  lay.Corridor(16100, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({16100, 155});
  lay.Digit({17100, 110});

  // The third button lies in front of a wreck.
  lay.Coin({18100, 210});
  lay.Bomb(18400, kWallMetro, 19400);
  lay.OnFloor(kWreckedTrain, 18900);

  // A shield for a slalom with a black hole in its middle.
  lay.Shield({20500, 200});
  lay.Slalom(21300, 310, kHigh, {kTopSign, kSnackMachine, kBlackHole, kSodaMachine, kTopSign});
  lay.Coin({21920, 210});

  // A train under a sign, and the third digit in its wake.
  lay.Coin({23500, 128});
  lay.Train(23900);
  lay.FromCeiling(kTopSign, 23900);
  lay.Digit({25300, 200});

  // The fourth button lies behind a bench, hard by its wall.
  lay.Gate(26500, kTopSign, kBench);
  lay.Bomb(26870, kWallMetro, 27350);

  // A low gate of black holes, and up into the slot above a wreck.
  lay.Coin({28100, 180});
  lay.Shield({28800, 80});
  lay.Gate({29500, 195}, 100, kBlackHole, kBlackHole);
  lay.Coin({29500, 195});
  lay.Gate(30100, kTopSign, kWreckedTrain);
  lay.Digit({30950, 170});

  // The whole platform at once, a train under a low roof, and the last button behind it.
  lay.Shield({31750, 200});
  lay.Slalom(32250, 290, kLow, {kSodaMachine, kTopSign, kSnackMachine});
  lay.Gate(33250, kTopSign, kBench);
  lay.Coin({33250, 160});
  lay.Train(33900);
  lay.CeilingRow(33830, {kTopSign, kTopSign});
  lay.Bomb(34700, kWallMetro, 35500);
  lay.CoinTrail({36100, 120}, {36500, 180}, 2);
  lay.EndAt(kCodeBreaker, 37414);
}

// Waiting rooms: aisles of signs and benches, each longer than the last.
void Part2(Layout& lay) {
  // An aisle of one bench.
  lay.Gate(1400, kTopSign, kBench);
  lay.Coin({1400, 160});
  lay.OnFloor(kSodaMachine, 1900);

  // Under a black hole, and up after a coin before the train comes.
  lay.Floating(kBlackHole, {3100, 110});
  lay.Coin({3100, 230});
  lay.Coin({3850, 90});
  lay.Train(4250);

  // An aisle of two, with the button at its end and a machine after that.
  lay.Corridor(5800, {kTopSign, kTopSign}, {kBench, kBench});
  lay.Bomb(6300, kWallMetro, 7100);
  lay.OnFloor(kSnackMachine, 6660);

  // A dive between a train that stands and one that runs.
  lay.OnFloor(kWreckedTrain, 8200);
  lay.Floating(kBlackHole, {8750, 110});
  lay.Coin({8750, 225});
  lay.Train(9300);

  // A platform without a seat.
  lay.Coin({10600, 180});
  lay.Slalom(11200, 310, kLow, {kSodaMachine, kTopSign, kSnackMachine, kTopSign});
  lay.Coin({12130, 200});

  // The button under a black hole.
  lay.Coin({13300, 220});
  lay.Floating(kBlackHole, {13600, 125});
  lay.Bomb(13600, kWallMetro, 14400);

  // An aisle of three, and no rest after it: machines, a sign and a train.
  lay.Shield({15300, 90});
  lay.Corridor(16200, {kTopSign, kTopSign, kTopSign}, {kBench, kBench, kBench});
  lay.Coin({16200, 160});
  lay.FloorRow(16750, {kSodaMachine, kSnackMachine});
  lay.FromCeiling(kTopSign, 17200);
  lay.Train(17750);

  // Through a low gate and over a wreck.
  lay.Gate({19200, 190}, 100, kBlackHole, kBlackHole);
  lay.Coin({19200, 190});
  lay.OnFloor(kWreckedTrain, 19800);

  // Coins line the ship up for a train under a sign.
  lay.CoinTrail({21000, 220}, {21650, 128}, 2);
  lay.Train(22100);
  lay.FromCeiling(kTopSign, 22100);

  // Down to the button and steeply up over a wreck.
  lay.FromCeiling(kTopSign, 23500);
  lay.Bomb(23500, kWallMetro, 24450);
  lay.OnFloor(kWreckedTrain, 23970);

  // A shield for a slalom that begins and ends at a black hole.
  lay.Shield({25500, 200});
  lay.Slalom(26450, 300, kHigh, {kBlackHole, kSodaMachine, kTopSign, kSnackMachine, kBlackHole});
  lay.Coin({27050, 180});

  // Two trains.
  lay.Coin({28700, 90});
  lay.Train(29100);
  lay.FromCeiling(kTopSign, 29500);
  lay.Train(29900);
  lay.FromCeiling(kTopSign, 29900);

  // The great hall: an aisle of five.
  lay.Shield({31500, 210});
  lay.Corridor(32500, {kTopSign, kTopSign, kTopSign, kTopSign, kTopSign},
               {kBench, kBench, kBench, kBench, kBench});
  lay.CoinTrail({32300, 140}, {32700, 170}, 2);

  // Round two black holes to the button that opens the Dog's kennel.
  lay.Slalom(33750, 310, kHigh, {kBlackHole, kBlackHole, kTopSign});
  lay.Bomb(34430, kWallMetro, 35200);
  lay.CoinTrail({35900, 120}, {36400, 180}, 2);
  lay.EndAt(kDogStatic, 37382.5);
}

}  // namespace

const Level kMetro7{Part1, Part2};

}  // namespace game::campaign

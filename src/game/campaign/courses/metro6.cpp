#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The slalom line: up and down on every platform, and in the end through the tunnel too.
void Part1(Layout& lay) {
  // A wide slalom sets the beat.
  lay.Slalom(950, 430, kLow, {kSodaMachine, kTopSign, kSnackMachine, kTopSign});
  lay.Coin({1380, 200});

  // Down into the hollow between two wrecks.
  lay.OnFloor(kWreckedTrain, 3200);
  lay.Floating(kBlackHole, {3800, 105});
  lay.Coin({3800, 225});
  lay.OnFloor(kWreckedTrain, 4400);

  // Through a gate into a quicker slalom.
  lay.Corridor(5700, {kTopSign, kTopSign}, {kBench});
  lay.Slalom(6250, 400, kLow, {kSnackMachine, kTopSign, kSodaMachine, kTopSign});
  lay.Coin({6650, 210});
  lay.Coin({7050, 80});

  // Between two black holes and down to the button.
  lay.Gate({8400, 130}, 115, kBlackHole, kBlackHole);
  lay.Coin({8400, 130});
  lay.FromCeiling(kTopSign, 8950);
  lay.Bomb(8950, kWallMetro, 9700);

  // Over a train, along the benches and out over a machine.
  lay.Coin({10500, 90});
  lay.Train(10900);
  lay.Corridor(12050, {kTopSign, kTopSign, kTopSign}, {kBench, kBench});
  lay.Coin({12050, 160});
  lay.OnFloor(kSodaMachine, 12650);

  // A shield for a slalom of black holes.
  lay.Shield({13200, 210});
  lay.Slalom(13700, 380, kHigh, {kBlackHole, kBlackHole, kBlackHole, kBlackHole, kTopSign});
  lay.Coin({14460, 215});

  // A slow slalom of pairs, and room for a turbo.
  lay.FloorRow(16100, {kSnackMachine, kSodaMachine});
  lay.CeilingRow(16650, {kTopSign, kTopSign});
  lay.OnFloor(kBench, 17300);
  lay.Coin({17300, 110});

  // The slot above a wreck, under one black hole for the button, and over the next.
  lay.Gate(18600, kTopSign, kWreckedTrain);
  lay.Floating(kBlackHole, {19200, 115});
  lay.Bomb(19200, kWallMetro, 20100);
  lay.Floating(kBlackHole, {19640, 225});

  // Hold the height along three benches, then rise for a train and duck a sign.
  lay.Shield({20800, 100});
  lay.Corridor(21500, {kTopSign, kTopSign, kTopSign}, {kBench, kBench, kBench});
  lay.CoinTrail({21500, 160}, {22250, 100}, 2);
  lay.Train(22600);
  lay.FromCeiling(kTopSign, 23100);

  // Up a ramp of black holes, under one more and over a wreck.
  lay.Line({24100, 265}, {24400, 195}, {kBlackHole, kBlackHole, kBlackHole});
  lay.Coin({24400, 85});
  lay.Floating(kBlackHole, {24900, 100});
  lay.OnFloor(kWreckedTrain, 25500);

  // The long slalom: the whole platform and on into the tunnel.
  lay.Shield({26100, 170});
  lay.Slalom(26420, 380, kHigh,
             {kTopSign, kSnackMachine, kTopSign, kSodaMachine, kTopSign, kSnackMachine, kBlackHole,
              kBlackHole, kBlackHole});
  lay.Coin({27940, 210});

  // Out through a long slot.
  lay.Corridor(30400, {kTopSign, kTopSign, kTopSign, kTopSign}, {kWreckedTrain});
  lay.Coin({30400, 128});
  lay.Coin({31200, 190});
  lay.EndAt(kMachine, 32194.5);
}

// Black holes have drifted out of the tunnels and hang over the benches.
void Part2(Layout& lay) {
  // Between a black hole and a bench, and over a machine.
  lay.Floating(kBlackHole, {1500, 55});
  lay.OnFloor(kBench, 1500);
  lay.Coin({1500, 170});
  lay.OnFloor(kSodaMachine, 2050);

  // Over a train and under a black hole.
  lay.Coin({2900, 90});
  lay.Train(3300);
  lay.Floating(kBlackHole, {4400, 110});
  lay.Coin({4400, 230});

  // Two benches under a black hole, then a short slalom.
  lay.FloorRow(5700, {kBench, kBench});
  lay.Floating(kBlackHole, {5768, 60});
  lay.Slalom(6350, 400, kLow, {kSnackMachine, kTopSign, kSodaMachine});
  lay.Coin({6750, 200});

  // The button lies in front of a wreck.
  lay.Coin({8100, 210});
  lay.Bomb(8400, kWallMetro, 9450);
  lay.OnFloor(kWreckedTrain, 8950);

  // A shield for a slalom in which black holes take the signs' place.
  lay.Shield({10300, 200});
  lay.Gate(10900, kTopSign, kBench);
  lay.Slalom(11400, 380, kHigh, {kBlackHole, kSnackMachine, kBlackHole, kSodaMachine});
  lay.Coin({11780, 80});

  // Two in mid-lane. Either side will do, but the coins lie above one and below the other.
  lay.Floating(kBlackHole, {13600, 160});
  lay.Coin({13600, 60});
  lay.Floating(kBlackHole, {14150, 160});
  lay.Coin({14150, 260});
  lay.Gate(14900, kTopSign, kWreckedTrain);

  // A train through a quiet station.
  lay.Coin({16000, 90});
  lay.Train(16400);
  lay.Gate(17500, kTopSign, kBench);

  // Three gates: high, low and high.
  lay.Shield({18400, 90});
  lay.Gate({19100, 125}, 115, kBlackHole, kBlackHole);
  lay.Gate({19530, 195}, 115, kBlackHole, kBlackHole);
  lay.Coin({19530, 195});
  lay.Gate({19960, 125}, 115, kBlackHole, kBlackHole);

  // A breather, then over the machines and down to the button under the signs.
  lay.Coin({21000, 200});
  lay.FloorRow(21850, {kSodaMachine, kSnackMachine});
  lay.CeilingRow(22400, {kTopSign, kTopSign});
  lay.Bomb(22470, kWallMetro, 23200);

  // Over a wreck and under a black hole.
  lay.OnFloor(kWreckedTrain, 24300);
  lay.Floating(kBlackHole, {24900, 110});
  lay.Coin({24900, 230});

  // Skim four benches under two black holes, meet a train under a low roof, and dive once more.
  lay.Coin({26000, 100});
  lay.Shield({27000, 200});
  lay.FloorRow(27650, {kBench, kBench, kBench, kBench});
  lay.Line({27700, 60}, {27990, 60}, {kBlackHole, kBlackHole});
  lay.Coin({27850, 170});
  lay.Train(28900);
  lay.CeilingRow(28800, {kTopSign, kTopSign, kTopSign});
  lay.Floating(kBlackHole, {29900, 115});
  lay.Coin({30900, 150});
  lay.EndAt(kNinjaStatic, 32141.5);
}

}  // namespace

const Level kMetro6{Part1, Part2};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// Three rock walls. Each button is better guarded than the last.
void Part1(Layout& lay) {
  lay.CoinTrail({750, 120}, {950, 170}, 2);
  lay.SpaceBomb({1200, 220}, 1900);

  lay.Floating(kSatellite, {2500, 190});
  lay.Coin({2500, 90});
  lay.SpaceBomb({2850, 60}, 3500);

  lay.Shield({3950, 160});
  lay.Floating(kSatellite, {4400, 100});
  lay.CoinTrail({4400, 220}, {4750, 200}, 2);
  lay.Gate({5250, 170}, 120, kSatellite, kSatellite);
  lay.SpaceBomb({5250, 170}, 5950);
  lay.Coin({6600, 110});
  lay.EndAt(kMachine, 7761.5);
}

void Part2(Layout& lay) { lay.EndAt(kMachine, 13060.5); }

void Part3(Layout& lay) { lay.EndAt(kDogStatic, 15733.5); }

}  // namespace

const Level kSpace4{Part1, Part2, Part3};

}  // namespace game::campaign

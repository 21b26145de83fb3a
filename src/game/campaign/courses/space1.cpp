#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  lay.Digit({900, 160});
  lay.Digit({1500, 160});
  lay.Digit({2100, 160});
  lay.Digit({2800, 160});
  lay.EndAt(kCodeBreaker, 3159);
}

void Part2(Layout& lay) { lay.EndAt(kMachine, 4384.5); }

void Part3(Layout& lay) { lay.EndAt(kDogStatic, 4899.5); }

}  // namespace

const Level kSpace1{Part1, Part2, Part3};

}  // namespace game::campaign

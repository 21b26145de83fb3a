#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  lay.Digit({1400, 160});
  lay.Digit({2500, 160});
  lay.Digit({3600, 160});
  lay.Digit({4700, 160});
  lay.EndAt(kCodeBreaker, 5536.5);
}

void Part2(Layout& lay) { lay.EndAt(kMachine, 5481.5); }

void Part3(Layout& lay) { lay.EndAt(kBigHead, 7647.5); }

}  // namespace

const Level kSpace3{Part1, Part2, Part3};

}  // namespace game::campaign

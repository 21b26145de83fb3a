#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  lay.Digit({5400, 160});
  lay.Digit({10500, 160});
  lay.Digit({15600, 160});
  lay.Digit({20700, 160});
  lay.EndAt(kCodeBreaker, 25585);
}

void Part2(Layout& lay) { lay.EndAt(kMemoryFuses, 26181); }

void Part3(Layout& lay) { lay.EndAt(kDogStatic, 27832.5); }

}  // namespace

const Level kSpace8{Part1, Part2, Part3};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  lay.Digit({7700, 160});
  lay.Digit({15200, 160});
  lay.Digit({22700, 160});
  lay.Digit({30200, 160});
  lay.EndAt(kCodeBreaker, 37414);
}

void Part2(Layout& lay) { lay.EndAt(kDogStatic, 37382.5); }

}  // namespace

const Level kMetro7{Part1, Part2};

}  // namespace game::campaign

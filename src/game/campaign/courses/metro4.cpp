#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 21822.5); }

void Part2(Layout& lay) {
  lay.Digit({4600, 160});
  lay.Digit({9000, 160});
  lay.Digit({13400, 160});
  lay.Digit({17700, 160});
  lay.EndAt(kCodeBreaker, 21861);
}

}  // namespace

const Level kMetro4{Part1, Part2};

}  // namespace game::campaign

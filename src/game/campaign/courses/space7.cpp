#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  lay.Digit({5000, 160});
  lay.Digit({9800, 160});
  lay.Digit({14600, 160});
  lay.Digit({19300, 160});
  lay.EndAt(kCodeBreaker, 23874.5);
}

void Part2(Layout& lay) { lay.EndAt(kMachine, 25056.5); }

void Part3(Layout& lay) { lay.EndAt(kMachine, 25604.5); }

}  // namespace

const Level kSpace7{Part1, Part2, Part3};

}  // namespace game::campaign

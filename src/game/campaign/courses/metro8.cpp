#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) {
  lay.Digit({8800, 160});
  lay.Digit({17300, 160});
  lay.Digit({25800, 160});
  lay.Digit({34300, 160});
  lay.EndAt(kCodeBreaker, 42599);
}

void Part2(Layout& lay) { lay.EndAt(kMemoryFuses, 42599.5); }

}  // namespace

const Level kMetro8{Part1, Part2};

}  // namespace game::campaign

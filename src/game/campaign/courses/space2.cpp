#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 6022.5); }

void Part2(Layout& lay) { lay.EndAt(kMemoryFuses, 6115.5); }

void Part3(Layout& lay) { lay.EndAt(kNinjaStatic, 7159.5); }

}  // namespace

const Level kSpace2{Part1, Part2, Part3};

}  // namespace game::campaign

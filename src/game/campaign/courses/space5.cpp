#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMemoryFuses, 15857.5); }

void Part2(Layout& lay) { lay.EndAt(kMachine, 18138.5); }

void Part3(Layout& lay) { lay.EndAt(kNinjaStatic, 20351.5); }

}  // namespace

const Level kSpace5{Part1, Part2, Part3};

}  // namespace game::campaign

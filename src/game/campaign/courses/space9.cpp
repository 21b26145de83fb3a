#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMemoryFuses, 27945.5); }

void Part2(Layout& lay) { lay.EndAt(kNinjaStatic, 27895.5); }

void Part3(Layout& lay) { lay.EndAt(kBigHead, 27781.5); }

}  // namespace

const Level kSpace9{Part1, Part2, Part3};

}  // namespace game::campaign

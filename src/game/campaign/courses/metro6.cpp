#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 32194.5); }

void Part2(Layout& lay) { lay.EndAt(kNinjaStatic, 32141.5); }

}  // namespace

const Level kMetro6{Part1, Part2};

}  // namespace game::campaign

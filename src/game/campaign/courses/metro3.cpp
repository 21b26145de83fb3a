#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 16646.5); }

void Part2(Layout& lay) { lay.EndAt(kDogStatic, 16541.5); }

}  // namespace

const Level kMetro3{Part1, Part2};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 47762.5); }

void Part2(Layout& lay) { lay.EndAt(kBigHead, 47603.5); }

}  // namespace

const Level kMetro9{Part1, Part2};

}  // namespace game::campaign

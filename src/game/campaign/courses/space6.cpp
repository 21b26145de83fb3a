#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 20400.5); }

void Part2(Layout& lay) { lay.EndAt(kMemoryFuses, 22692.5); }

void Part3(Layout& lay) { lay.EndAt(kBigHead, 23669.5); }

}  // namespace

const Level kSpace6{Part1, Part2, Part3};

}  // namespace game::campaign

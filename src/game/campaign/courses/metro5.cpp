#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Part1(Layout& lay) { lay.EndAt(kMachine, 27010.5); }

void Part2(Layout& lay) { lay.EndAt(kBigHead, 26914.5); }

}  // namespace

const Level kMetro5{Part1, Part2};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Course(Layout& lay) { lay.EndAt(kMachine, 10878.5); }

}  // namespace

const Level kBase5{Course};

}  // namespace game::campaign

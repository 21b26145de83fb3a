#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Course(Layout& lay) { lay.EndAt(kMachine, 15976.5); }

}  // namespace

const Level kBase8{Course};

}  // namespace game::campaign

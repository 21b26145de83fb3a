#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Course(Layout& lay) { lay.EndAt(kNinjaStatic, 13699.5); }

}  // namespace

const Level kBase6{Course};

}  // namespace game::campaign

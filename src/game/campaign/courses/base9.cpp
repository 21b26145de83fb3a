#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Course(Layout& lay) { lay.EndAt(kBigHead, 19471.5); }

}  // namespace

const Level kBase9{Course};

}  // namespace game::campaign

#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

void Course(Layout& lay) {
  lay.Digit({3300, 160});
  lay.Digit({6400, 160});
  lay.Digit({9500, 160});
  lay.Digit({12600, 160});
  lay.EndAt(kCodeBreaker, 15490);
}

}  // namespace

const Level kBase7{Course};

}  // namespace game::campaign

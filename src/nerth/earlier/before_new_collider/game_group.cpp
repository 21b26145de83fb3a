#include "nerth/earlier/before_new_collider/game_group.h"

namespace nerth::earlier::before_new_collider {

// From this step of start-up on, the first scene counts as up.
void GameGroup::RestoreUnlocks() {
  TimedLoader::RestoreUnlocks();
  collider_.isLoad = true;
}

void GameGroup::Listen() {
  listeners_.ListenToTouches();
  listeners_.ListenToFrames("Loop",
                            [this] { core_.dispatcher.Force(Callback::kLoop, &SceneEvent::Loop); });
  ListenToTimerButtonsAndTilt();
}

}  // namespace nerth::earlier::before_new_collider

/*
 * Connects touches, frames, timers, buttons, tilt and contacts to their handlers.
 */
#include "nerth/earlier/before_new_animation/game_group.h"

namespace nerth::earlier::before_new_animation {

void GameGroup::Listen() {
  listeners_.ListenToTouches();
  listeners_.ListenToFrames("Loop", [this] { onLoop(); });
  ListenToTimerButtonsAndTilt();
  listeners_.ListenToContacts(std::bind_front(TellAtOnce, std::ref(state_.contacts)));
}

void GameGroup::MakeOverlays() {
  TimedLoader::MakeOverlays();
  LogLoadTime("kb");
}

void GameGroup::onLoop() {
  SendLoop(core_.dispatcher, state_.delay);
  // Runs after SendLoop, so what the scenes changed in this frame's Loop is already in place.
  state_.contacts.onCollision(state_.bodies);
}

}  // namespace nerth::earlier::before_new_animation

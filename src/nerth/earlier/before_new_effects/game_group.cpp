/*
 * Connects the engine's events to the shared state and makes the effect copies and overlays of
 * start-up. Each frame listener passes on to the state's contacts, hit boxes or animations.
 */
#include "nerth/earlier/before_new_effects/game_group.h"

namespace nerth::earlier::before_new_effects {

void GameGroup::MakeEffectObject(EffectCopyPlan copy) {
  copy.animation.loop = true;
  auto definition = copy.As<ObjectDefinition>();
  definition.isEffect = true;
  objects_.New(definition);
}

void GameGroup::Listen() {
  listeners_.ListenToTouches();
  listeners_.ListenToLoop(state_.delay);
  listeners_.ListenToFrames("Collision", [this] {
    // The boxes read the bodies after this call, so what it changes in them shows in the same
    // frame.
    state_.contacts.onCollision(state_.bodies);
    state_.hitBoxes.FollowBodies();
  });
  listeners_.ListenToFrames("Animation",
                            [this] { state_.animations.onAnimation(state_.delay.Milliseconds()); });
  ListenToTimerButtonsAndTilt();
  // `std::ref` is needed, as `bind_front` would otherwise store a copy of the contacts.
  listeners_.ListenToContacts(std::bind_front(TellAtOnce, std::ref(state_.contacts)));
}

void GameGroup::MakeOverlays() {
  outlines_ = MakeDeviceOutlines(core_);
  if (core_.config.Advanced().fps) {
    MakeFpsBoxInCorner(15);
  } else {
    // Without the option the box is still made, but parked.
    MakeFpsBox(kParkPos, kParkPos);
  }
  LogLoadTime("kb");
}

}  // namespace nerth::earlier::before_new_effects

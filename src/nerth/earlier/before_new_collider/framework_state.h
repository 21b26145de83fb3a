#pragma once

#include <string>

#include "nerth/common/earlier/plain_state.h"
#include "nerth/common/earlier/timed_animations.h"
#include "nerth/earlier/before_new_collider/box_collider.h"

namespace nerth::earlier::before_new_collider {

struct FrameworkState : PlainState {
  explicit FrameworkState(engine::Engine& engine) : PlainState(engine, pictures, collider) {
    buttonTouches.onSoundHalfReleased = [&console = engine.console](const std::string& id) {
      console.Print(id);
    };
  }

  FixedOrderFactory pictures{core};
  BoxCollider collider{core, pictures};
  TimedAnimations animations{core, effects};
};

}  // namespace nerth::earlier::before_new_collider

#pragma once

#include <string>
#include <string_view>

#include "nerth/common/earlier/plain_state.h"
#include "nerth/common/earlier/timed_animations.h"
#include "nerth/earlier/before_new_collider/box_collider.h"

namespace nerth::earlier::before_new_collider {

// No record is kept, as nothing is probed: every callback is called, and one that a scene lacks
// fails each time.
class EveryCallback final : public CallbackRecord {
 public:
  bool Runs(std::string_view /*scene*/, Callback /*callback*/) const override { return true; }
};

struct FrameworkState : PlainState {
  explicit FrameworkState(engine::Engine& engine)
      : PlainState(engine, pictures, collider, callbacks) {
    buttonTouches.onSoundHalfReleased = [&console = engine.console](const std::string& id) {
      console.Print(id);
    };
  }

  EveryCallback callbacks;
  FixedOrderFactory pictures{core};
  BoxCollider collider{core, pictures};
  TimedAnimations animations{core, effects};
};

}  // namespace nerth::earlier::before_new_collider

/*
 * Gathers the framework's parts in one object and starts physics once they are all constructed.
 */
#pragma once

#include "nerth/common/bodies.h"
#include "nerth/common/contacts.h"
#include "nerth/common/earlier/plain_state.h"
#include "nerth/common/earlier/timed_animations.h"
#include "nerth/common/probes.h"

namespace nerth::earlier::before_new_animation {

struct FrameworkState : PlainState {
  // The base is constructed before the members passed to it, so it may keep these references but
  // must not use them yet.
  explicit FrameworkState(engine::Engine& engine)
      : PlainState(engine, pictures, positions, probes) {
    StartPhysics(engine.physics);
  }

  // Must stay declared before positions, whose initializer takes it.
  FixedOrderFactory pictures{core};
  SharingPlacement positions{core, pictures};
  ProbeRecord probes{core.scenes};
  FrameDelay delay{core.engine};
  Bodies bodies{core};
  Contacts contacts{core};
  TimedAnimations animations{core, effects};
};

}  // namespace nerth::earlier::before_new_animation

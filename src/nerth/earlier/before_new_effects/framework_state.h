/*
 * Gathers the parts that this framework's groups share: pictures, placement, probes, bodies,
 * contacts, hit boxes and animations.
 */
#pragma once

#include "nerth/common/bodies.h"
#include "nerth/common/contacts.h"
#include "nerth/common/earlier/plain_state.h"
#include "nerth/common/probes.h"
#include "nerth/earlier/before_new_effects/hit_boxes.h"
#include "nerth/earlier/before_new_effects/scene_animations.h"

namespace nerth::earlier::before_new_effects {

struct FrameworkState : PlainState {
  // The base is handed references to members that are built after it, so it may keep them but not
  // use them yet. Physics starts in the body, when all members exist.
  explicit FrameworkState(engine::Engine& engine)
      : PlainState(engine, pictures, positions, probes) {
    StartPhysics(engine.physics);
  }

  PictureFactory pictures{core};
  SharingPlacement positions{core, pictures};
  ProbeRecord probes{core.scenes};
  FrameDelay delay{core.engine};
  Bodies bodies{core};
  Contacts contacts{core};
  HitBoxes hitBoxes{core};
  SceneAnimations animations{core, effects};
};

}  // namespace nerth::earlier::before_new_effects

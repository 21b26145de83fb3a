#pragma once

#include <string_view>

#include "nerth/common/scene_event.h"

namespace nerth::earlier::before_new_collider {

// `kCollider` is a contact between two solids.
enum class ColliderKind { kTrigger, kCollider };
enum class ColliderStatus { kIdle, kBegan, kMoved, kEnded };

// Nothing is probed: every event is sent, and a missing callback is logged each time.
class SceneEvent : public BasicScene {
 public:
  virtual void Loop() { throw UndefinedCallback(); }
  // Runs inside the mover's move, before it is applied. True refuses a move into a solid.
  virtual bool Collider(std::string_view /*mover*/, std::string_view /*other*/, ColliderKind,
                        ColliderStatus) {
    throw UndefinedCallback();
  }
};

}  // namespace nerth::earlier::before_new_collider

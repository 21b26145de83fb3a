#pragma once

#include "nerth/common/core.h"

namespace nerth {

// A pause stops the physics world, `Loop`, `Accelerate`, `Shake` and the waiting calls. Moves,
// fades, animations, touches and the "stay" calls go on. Every scene switch ends it.
class PauseGroup {
 public:
  explicit PauseGroup(Core& core) : core_(core) {}

  bool Get() const { return paused_; }
  // Does nothing during start-up. Always true.
  bool Set(bool paused);

 private:
  Core& core_;
  bool paused_ = false;
};

}  // namespace nerth

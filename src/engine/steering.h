#pragma once

#include "engine/geometry.h"

namespace engine {

// Turns keys, which are down or up, into a tilt that builds up and dies away.
class Steering {
 public:
  // `keys` is -1, 0 or 1 on each axis, with right and down positive.
  void Advance(Vec2 keys, double milliseconds);
  // To be added to the tilt at rest.
  Vec2 Tilt() const;

 private:
  Vec2 stick_;
};

}  // namespace engine

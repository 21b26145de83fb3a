#pragma once

#include <vector>

#include "game/campaign/course_content.h"
#include "game/scene.h"

namespace game::campaign {

// Blows up each target as it comes on screen, if its button has been pressed by then.
class Bombs {
 public:
  explicit Bombs(nerth::NerthAPI& nerth) : nerth_(nerth) {}

  // Lays the bomb at the foot of its target, which must be in place.
  void Add(const BombLink& link);
  void Step(bool turbo);

 private:
  enum class State { kWaiting, kExploded, kFinish };

  struct Bomb {
    BombLink link;
    int bombTime = 0;  // Frames that the target has been on screen.
    State bombExploded = State::kWaiting;
  };

  void Explode(Bomb& bomb, Point target);
  void ClearAway(Bomb& bomb);

  nerth::NerthAPI& nerth_;
  std::vector<Bomb> bombs_;
};

}  // namespace game::campaign

#pragma once

#include <string_view>

#include "game/scene.h"

// How the ship flies, in the boss fights and on the campaign's courses alike.

namespace game {

// Folds an accelerometer reading into a steering vector of about -1 to 1 on each axis. The device
// tipped half-way back gives zero; a positive component steers left or up.
Point SteeringFromTilt(Point tilt);

// One frame's move of a ship, with `velocity` as the factor on its speed. The limits are tested
// before the move, so a ship can end one step beyond them.
Point SteeringStep(Point steering, double velocity, Point position, nerth::Size size,
                   const nerth::ScreenInfo::Limits& limit);

// One frame's pull toward a black hole: on each axis 1 px plus `factor` of the distance.
Point BlackHolePull(Point ship, Point hole, double factor);

// A ship's way down a black hole: it shrinks, and spins ever faster.
class Swallow {
 public:
  bool HasBegun() const { return holingTime_ > 0; }
  int Frames() const { return holingTime_; }
  // Advances by one frame. True once the ship has become too small to shrink any more.
  bool Step();
  // Puts an object at the hole, with this frame's turn and scale.
  void Apply(nerth::NerthAPI& nerth, std::string_view id, Point hole) const;

 private:
  int holingTime_ = 0;
  double blackHoleCount_ = 0;  // Degrees a frame.
  double blackHoleScale_ = 1;
};

}  // namespace game

#pragma once

#include <span>
#include <string_view>

#include "game/scene.h"

// How the ship flies, in the boss fights and on the campaign's courses alike.

namespace game {

inline constexpr double kShipVelocity = 2;
// Where the ship's shots leave it, from its centre.
inline constexpr Point kShipMuzzle{75, 10};
inline constexpr double kBlackHoleSpin = -10;  // Degrees a frame.

// Bodies of one flag pass through one another.
inline constexpr char kPlayerFlag[] = "player";
inline constexpr char kObstacleFlag[] = "obstacle";
// The key in an object's info that marks a black hole.
inline constexpr char kIsBlackHole[] = "isBlackHole";

// Folds an accelerometer reading into a steering vector of about -1 to 1 on each axis. The device
// tipped half-way back gives zero; a positive component steers left or up.
Point SteeringFromTilt(Point tilt);

// One frame's move of a ship, with `velocity` as the factor on its speed. The limits are tested
// before the move, so a ship can end one step beyond them.
Point SteeringStep(Point steering, double velocity, Point position, nerth::Size size,
                   const nerth::ScreenInfo::Limits& limit);

// A black hole pulls harder the longer it has held the ship.
struct PullStage {
  double after;
  double factor;
};

// `stages` run from the latest to the earliest. Before them all, the pull is weakest.
double PullFactor(std::span<const PullStage> stages, double blackHoleTime);

// One frame's pull toward a black hole: on each axis 1 px plus `factor` of the distance.
Point BlackHolePull(Point ship, Point hole, double factor);

// An explosion, with its sound, where an object is.
void Explode(nerth::NerthAPI& nerth, std::string_view id);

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

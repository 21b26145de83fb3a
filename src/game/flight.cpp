/*
 * Holds the arithmetic of flight, one frame at a time. A tilt becomes a steering vector, and that
 * becomes a step within the screen's limits; black holes add a pull, and Swallow keeps the state
 * of a ship going down one.
 */
#include "game/flight.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double kFullTilt = 0.5;
constexpr double kLevelPitch = -0.5;
constexpr double kBaseSpeed = 5;
constexpr double kLeastForwardStep = 1;

constexpr double kWeakestPull = 0.05;
constexpr double kSpinGain = 0.25;
constexpr double kShrinkFactor = 0.98;
constexpr double kSmallestScale = 0.07;
// What the effect is told of its pace, which it does not heed.
constexpr double kExplosionPace = 100;

double PullOnAxis(double ship, double hole, double factor) {
  // With the ship at 300, the hole at 200 and a factor of 0.05, the step is 1 + 5 = 6, returned as
  // -6.
  const double step = 1 + factor * std::abs(ship - hole);
  return ship > hole ? -step : step;
}

}  // namespace

Point SteeringFromTilt(Point tilt) {
  // A y of -0.5 gives 0, and a y of 0 gives 1. Only the upper end of y is clamped.
  return Point{std::clamp(tilt.x, -kFullTilt, kFullTilt),
               std::min(tilt.y - kLevelPitch, kFullTilt)} /
         kFullTilt;
}

Point SteeringStep(Point steering, double velocity, Point position, nerth::Size size,
                   const nerth::ScreenInfo::Limits& limit) {
  // The sign turns here: full steering of 1 at velocity 2 asks for -10 px, which is left or up.
  const Point wanted = steering * (-kBaseSpeed * velocity);
  const nerth::Size half = size / 2;
  Point step;
  if (wanted.x > 0 && position.x < limit.right - half.x) {
    // A slight move to the right is raised to 1 px; the other directions keep their exact size.
    step.x = std::max(wanted.x, kLeastForwardStep);
  }
  if (wanted.x < 0 && position.x > limit.left + half.x) step.x = wanted.x;
  if (wanted.y > 0 && position.y < limit.down - half.y) step.y = wanted.y;
  if (wanted.y < 0 && position.y > limit.up + half.y) step.y = wanted.y;
  return step;
}

double PullFactor(std::span<const PullStage> stages, double blackHoleTime) {
  // The first stage that has passed wins, which is why the latest must come first.
  for (const auto& [after, factor] : stages) {
    if (blackHoleTime > after) return factor;
  }
  return kWeakestPull;
}

Point BlackHolePull(Point ship, Point hole, double factor) {
  return {PullOnAxis(ship.x, hole.x, factor), PullOnAxis(ship.y, hole.y, factor)};
}

void Explode(nerth::NerthAPI& nerth, std::string_view id) {
  nerth.Sound.Play({.sound = "shipExplosion"});
  nerth.Effect.Create("explosion", nerth.Position.Get(id).value(), kExplosionPace);
}

bool Swallow::Step() {
  ++holingTime_;
  blackHoleCount_ += kSpinGain;
  // Tested before shrinking: the scale falls to 0.07 or less after 132 steps, and the next call
  // returns true.
  if (blackHoleScale_ <= kSmallestScale) return true;
  blackHoleScale_ *= kShrinkFactor;
  return false;
}

void Swallow::Apply(nerth::NerthAPI& nerth, std::string_view id, Point hole) const {
  nerth.Position.Set(id, hole);
  nerth.Rotation.Rotate(id, -blackHoleCount_);
  nerth.Scale.Set(id, blackHoleScale_);
}

}  // namespace game

#include "engine/steering.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kRampUp = 130;  // Milliseconds from rest to full.
constexpr double kRampDown = 65;
// Gravity's reading falls as the right or the lower edge of the screen is dipped.
constexpr double kFullTilt = -0.5;

double Approach(double stick, double key, double milliseconds) {
  const bool returning = stick * (key - stick) < 0;
  const double reach = milliseconds / (returning ? kRampDown : kRampUp);
  return std::clamp(key, stick - reach, stick + reach);
}

}  // namespace

void Steering::Advance(Vec2 keys, double milliseconds) {
  stick_ = {Approach(stick_.x, keys.x, milliseconds), Approach(stick_.y, keys.y, milliseconds)};
}

Vec2 Steering::Tilt() const { return stick_ * kFullTilt; }

}  // namespace engine

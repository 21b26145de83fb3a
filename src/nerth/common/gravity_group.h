/*
 * Sets the gravity of the whole physics engine from axes, a switch or one downward number, keeping
 * no copy of its own.
 */
#pragma once

#include <concepts>

#include "engine/engine.h"
#include "nerth/common/types.h"

namespace nerth {

inline constexpr Point kDefaultGravity{0, 10};

class GravityGroup {
 public:
  explicit GravityGroup(engine::Physics& physics) : physics_(physics) {}

  Point Get() const { return physics_.Gravity(); }

  // An axis that is left out keeps its value.
  void Set(const Axes& gravity) { physics_.SetGravity(gravity.Over(Get())); }
  // Takes bool alone, so that Set(5) reaches the number overload and gives (0, 5); false gives (0,
  // 0).
  void Set(std::same_as<bool> auto on) { physics_.SetGravity(on ? kDefaultGravity : Point{}); }
  void Set(double down) { physics_.SetGravity({0, down}); }

 private:
  engine::Physics& physics_;
};

}  // namespace nerth

#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// Angles are in degrees, clockwise.
class RotationGroup {
 public:
  explicit RotationGroup(Core& core) : core_(core) {}

  std::optional<double> Get(std::string_view id) const {
    return core_.ReadObject(id, &ObjectRecord::angle);
  }
  void Set(std::string_view id, double angle) {
    core_.WithObject(id, [&](ObjectRecord& object) { core_.placement.Turn(object, angle); });
  }
  void Rotate(std::string_view id, double change) {
    if (const auto angle = Get(id)) Set(id, *angle + change);
  }

 private:
  Core& core_;
};

}  // namespace nerth

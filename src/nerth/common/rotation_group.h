/*
 * Reads and changes the angle of an object by its id. Both setters end in Turn, which asks the
 * object's body first and then leaves the turning to the module's Placement.
 */
#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// What the log calls the two setters.
struct RotationNames {
  std::string_view set = "Rotation:Set";
  std::string_view rotate = "Rotation:Rotate";
};

// Angles are in degrees, clockwise.
class RotationGroup {
 public:
  explicit RotationGroup(Core& core, RotationNames names = {}) : core_(core), names_(names) {}

  std::optional<double> Get(std::string_view id) const {
    return core_.ReadObject(id, &ObjectRecord::angle);
  }
  void Set(std::string_view id, double angle) { Turn(id, angle, names_.set); }
  // Adds to the recorded angle, so 350 and a change of 20 ask for 370. Without an angle to read,
  // nothing is turned.
  void Rotate(std::string_view id, double change) {
    if (const auto angle = Get(id)) Turn(id, *angle + change, names_.rotate);
  }

 private:
  void Turn(std::string_view id, double angle, std::string_view operation) {
    core_.WithObject(id, [&](ObjectRecord& object) {
      // Placement would refuse an impossible turn silently; the check beforehand gives the log
      // line, under the setter's name.
      if (CheckCanTurnTo(core_.log, operation, object, angle)) core_.placement.Turn(object, angle);
    });
  }

  Core& core_;
  RotationNames names_;
};

}  // namespace nerth

#pragma once

#include "nerth/common/objects.h"

namespace nerth::earlier {

// Turns the frames by the change of angle, so their own rotation is never brought into 0 to 360.
class TurningPlacement : public Placement {
 public:
  void Turn(ObjectRecord& object, double degrees) override {
    if (!object.CanTurnTo(degrees)) return;
    for (ObjectFrame& frame : object.frames) frame.node->rotation += degrees - object.angle;
    object.SetAngle(degrees);
  }
};

}  // namespace nerth::earlier

#pragma once

#include <string>
#include <vector>

#include "nerth/common/bodies.h"
#include "nerth/common/contacts.h"
#include "nerth/common/earlier/plain_switch.h"

// Bodies that are active from the moment they are made, and never rebuilt.
namespace nerth::earlier {

struct PlainPhysicsDefinition {
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
  std::vector<Point> shape;
  bool radius = false;  // A circle in place of the box, with the mean of the sides as its radius.
  std::string collider;
  bool gravity = true;  // Without it the body is static.
};

// The body stays at the origin until the object is next moved.
void AttachPlainBody(Bodies& bodies, ObjectRecord& object, Size size,
                     const PlainPhysicsDefinition& definition);

// Makes the bodies of the scene being left static, and hears of no contact until just after it.
class PlainBodySwitch : public PlainSwitch {
 public:
  PlainBodySwitch(PlainState& state, Contacts& contacts)
      : PlainSwitch(state), contacts_(contacts) {}

 private:
  void OnBegin() override { contacts_.TurnOff(); }
  void OnHidden(ObjectRecord& object) override;
  void OnReset(ObjectRecord& object) override;
  void OnEnd(const std::string& target) override;

  Contacts& contacts_;
};

}  // namespace nerth::earlier

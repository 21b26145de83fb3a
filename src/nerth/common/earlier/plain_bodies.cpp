/*
 * Builds an object's body from a plain definition and a size, then steers the bodies through a
 * scene switch. Hiding an object makes its body static, a reset gives the body back its kind, and
 * the end of the switch parks the tilt knob and turns contacts on again.
 */
#include "nerth/common/earlier/plain_bodies.h"

namespace nerth::earlier {

void AttachPlainBody(Bodies& bodies, ObjectRecord& object, Size size,
                     const PlainPhysicsDefinition& definition) {
  const engine::BodyDefinition parameters{
      .name = object.id,
      .kind = definition.gravity ? engine::BodyKind::kDynamic : engine::BodyKind::kStatic,
      .size = size,
      .radius = definition.radius ? std::optional((size.x + size.y) / 2) : std::nullopt,
      .outline = definition.shape,
      .density = definition.density,
      .friction = definition.friction,
      .bounce = definition.bounce,
      .sensor = definition.collider == kTrigger,
  };
  bodies.Attach(object, parameters, {1, 1});
}

void PlainBodySwitch::OnHidden(ObjectRecord& object) {
  if (object.physics) object.physics->body->SetKind(engine::BodyKind::kStatic);
}

void PlainBodySwitch::OnReset(ObjectRecord& object) {
  // The kind comes from the body's own parameters, so the switch does not turn a body defined as
  // static into a dynamic one.
  if (object.physics) object.physics->body->SetKind(object.physics->parameters.kind);
}

void PlainBodySwitch::OnEnd(const std::string& target) {
  state_.tilt.ParkKnobFor(target);
  contacts_.TurnOnSoon();
}

}  // namespace nerth::earlier

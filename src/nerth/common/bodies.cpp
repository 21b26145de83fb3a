/*
 * Builds physics bodies for objects, swaps them when an object is redefined or scaled, and copies
 * the motion of dynamic ones back to their objects. Both Attach() and Scale() make the new body
 * before they touch the record, so a refusal leaves the object as it was. Rest() and Wake() switch
 * a body off and on around its scene, and SyncCurrentScene() walks the list of dynamic bodies that
 * Attach() and Forget() maintain.
 */
#include "nerth/common/bodies.h"

#include <stdexcept>

namespace nerth {
namespace {

engine::BodyKind KindOf(const PhysicsDefinition& definition) {
  // Lack of gravity is tested first, so it wins over `isStatic`.
  if (!definition.gravity) return engine::BodyKind::kKinematic;
  return definition.isStatic ? engine::BodyKind::kStatic : engine::BodyKind::kDynamic;
}

}  // namespace

void Bodies::Attach(ObjectRecord& object, const PhysicsDefinition& definition) {
  const Size size = object.size * definition.scale;
  // The radius is half the mean side: 40 x 60 gives 25. Group 0 stands for no flag, since
  // GroupOf() gives numbers from -2 down.
  const engine::BodyDefinition parameters{
      .name = object.id,
      .kind = KindOf(definition),
      .position = object.position,
      .size = size,
      .radius = definition.radius ? std::optional((size.x + size.y) / 4) : std::nullopt,
      .outline = definition.shape,
      .density = definition.density,
      .friction = definition.friction,
      .bounce = definition.bounce,
      .group = definition.flag.empty() ? 0 : GroupOf(definition.flag),
      .sensor = definition.collider == kTrigger,
      .active = false,
  };

  Attach(object, parameters, definition.scale);
}

void Bodies::Attach(ObjectRecord& object, const engine::BodyDefinition& parameters, Size scale) {
  std::unique_ptr<engine::Body> body = NewBody("Object:SetPhysics", object, parameters);
  if (!body) return;
  BodyState state{std::move(body), parameters, scale};
  // Takes the id off the lists before it may be added again. Otherwise it would be listed twice,
  // or stay listed under a body that is no longer dynamic.
  if (object.physics) Forget(object.id);
  if (parameters.kind == engine::BodyKind::kDynamic) {
    withGravity_[core_.scenes.current].push_back(object.id);
  }
  // An old body goes only when the record is whole, because its contacts end with it.
  const auto old = std::exchange(object.physics, std::move(state));
}

void Bodies::Scale(ObjectRecord& object, Size scale) {
  if (!object.physics) {
    object.SetScale(scale);
    return;
  }
  BodyState& physics = *object.physics;
  engine::BodyDefinition parameters = physics.parameters;
  parameters.position = object.position;
  parameters.rotation = physics.body->Rotation();
  // The body keeps its own share of the object's size: a 40 x 40 object at scale 2 with a body
  // scale of 0.5 gets a 40 x 40 body. Id and kind do not change, so the gravity lists still hold.
  parameters.size = object.size * scale * physics.scale;
  parameters.active = true;
  std::unique_ptr<engine::Body> body = NewBody("Scale:Set", object, parameters);
  // A scale that the world cannot take is refused, and the object stays as it was.
  if (!body) return;
  object.SetScale(scale);
  physics.parameters = std::move(parameters);
  const auto old = std::exchange(physics.body, std::move(body));
}

std::unique_ptr<engine::Body> Bodies::NewBody(std::string_view operation,
                                              const ObjectRecord& object,
                                              const engine::BodyDefinition& parameters) {
  // Only this refusal is caught; other exceptions pass on to the caller.
  try {
    return core_.engine.physics.NewBody(parameters);
  } catch (const std::invalid_argument& refusal) {
    // A scene's mistake in one shape costs that object its body, not the rest of the scene.
    core_.log("{}() Can't make a body for '{}'..", operation, object.id);
    core_.log.Detail(refusal.what());
    return nullptr;
  }
}

void Bodies::Forget(std::string_view id) {
  for (auto& [scene, ids] : withGravity_) std::erase(ids, id);
}

void Bodies::Rest(ObjectRecord& object) {
  if (!object.physics) return;
  // The kind in the stored parameters is untouched, and Wake() restores the body from it.
  object.physics->body->SetKind(engine::BodyKind::kKinematic);
  object.physics->body->SetActive(false);
}

void Bodies::Wake(ObjectRecord& object) {
  if (!object.physics) return;
  BodyState& physics = *object.physics;
  // An object that stays hidden gets its body back when it is first positioned.
  physics.disabled = object.originalPosition.x == kHidePos.x;
  physics.body->SetRotation(object.angle);
  physics.body->SetKind(physics.parameters.kind);
  physics.body->SetActive(!physics.disabled);
}

void Bodies::SyncCurrentScene() {
  const Ids* ids = Find(withGravity_, core_.scenes.current);
  if (!ids) return;
  // Walks the live list, so nothing called from here may attach or forget a body of this scene.
  // Each listed object must have a body, which is read without a check.
  for (const std::string& id : *ids) {
    core_.WithObject(id, [this](ObjectRecord& object) {
      // Copied before Turn(), so that turning the object cannot affect the place it is given.
      const Point position = object.physics->body->Position();
      core_.placement.Turn(object, object.physics->body->Rotation());
      core_.placement.Place(object, position);
    });
  }
}

int Bodies::GroupOf(const std::string& flag) {
  // The first flag gets -2, the second -3, which leaves -1 to the bullets. A known flag keeps its
  // number, as try_emplace() ignores `next` then.
  const int next = kBulletGroup - 1 - static_cast<int>(groups_.size());
  return groups_.try_emplace(flag, next).first->second;
}

}  // namespace nerth

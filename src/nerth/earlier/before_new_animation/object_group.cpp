/*
 * Builds an object for a loading scene: the animated picture first, then its furnishings and, if
 * one is defined, its body.
 */
#include "nerth/earlier/before_new_animation/object_group.h"

namespace nerth::earlier::before_new_animation {

void ObjectGroup::New(ObjectDefinition& definition) {
  const std::string& id = definition.id;
  if (!core_.scenes.CheckCanLoad("Object:New")) return;
  // The exchange clears the caller's key, so a definition passed in again makes no second twin.
  if (std::exchange(definition.top, false)) MakeAnimated(definition, TwinOf(id), kHidePos);
  if (!MakeAnimated(definition, id, definition.position)) return;
  Furnish(id, definition);
  if (definition.physics) SetPhysics(id, *definition.physics);
}

void ObjectGroup::SetPhysics(std::string_view id, const PhysicsDefinition& definition) {
  core_.WithObject(id, [&](ObjectRecord& object) {
    AttachPlainBody(bodies_, object, *GetSize(id), definition);
  });
}

}  // namespace nerth::earlier::before_new_animation

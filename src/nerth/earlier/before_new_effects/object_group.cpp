/*
 * Makes objects for a loading scene, in the order picture, animations, furnishings, body, and
 * gives each accepted body its hit box.
 */
#include "nerth/earlier/before_new_effects/object_group.h"

namespace nerth::earlier::before_new_effects {

void ObjectGroup::New(const ObjectDefinition& definition) {
  const std::string& id = definition.id;
  // No twin is made here: `top` merely replaces the position, and the definition stays unchanged.
  const Point position = definition.top ? kHidePos : definition.position;
  if (!core_.scenes.CheckCanLoad("Object:New")) return;
  // If the picture can't be made, nothing is defined or attached under the id.
  if (!MakeObject(definition.scene, id, definition.image, position, definition.frame)) return;
  NewAnimation(id, definition.animation, definition.isEffect);
  Furnish(id, definition);
  if (definition.physics) SetPhysics(id, *definition.physics);
}

void ObjectGroup::SetPhysics(std::string_view id, const PhysicsDefinition& definition) {
  core_.WithObject(id, [&](ObjectRecord& object) {
    AttachPlainBody(state_.bodies, object, *GetSize(id), definition);
    // A body that the world refused has no box to show.
    if (object.physics) state_.hitBoxes.Add(object, *GetSize(id));
  });
}

}  // namespace nerth::earlier::before_new_effects

/*
 * Creates objects from definitions and takes them apart again, keeping the cache, the animations
 * and the bodies in step with the object table. `New` makes the record first and then hangs the
 * rest on its id. `Remove` goes the other way, but moves the record to `removed_` instead of
 * destroying it.
 */
#include "nerth/earlier/before_new_loader/object_group.h"

namespace nerth::earlier::before_new_loader {

void ObjectGroup::New(ObjectDefinition& definition) {
  const std::string& id = definition.id;
  if (!core_.scenes.CheckCanLoad("Object:New")) return;
  // When no object is made, nothing may be cached or animated under its id.
  if (!MakeObject(definition.scene, id, definition.image,
                  definition.top ? kHidePos : definition.position,
                  definition.frame.empty() ? definition.frames : definition.frame)) {
    return;
  }
  definition.scene = core_.scenes.OrCurrent(definition.scene);
  state_.CacheObject(id, definition.scene);
  state_.animations.Define(id, definition.animation, definition.isEffect);
  Furnish(id, definition);
  if (definition.physics) SetPhysics(id, *definition.physics);
}

void ObjectGroup::Remove(std::string_view id) {
  engine::Console& console = core_.engine.console;
  console.Print(fmt::format("try remove: {}", id));
  ObjectRecord* object = Find(core_.objects, id);
  if (!object) return;
  // The caller's text may lie in the list that is about to change.
  const std::string name = object->id;

  // This only reports the frames, counted from 1; they go with `clear` further down.
  for (int frame = 1; frame <= object->FrameCount(); ++frame) {
    console.Print(fmt::format("removed frame{}", frame));
  }
  if (std::erase(state_.cachedObjects[core_.scenes.current], name) > 0) {
    console.Print("removed cache");
  }
  if (state_.animations.Forget(name)) console.Print("removed animation");
  state_.bodies.Forget(name);
  // Extracting the map node leaves the record at its address, so positions handed out by
  // `GetOriginalPosition` still point to it, even when the vector grows.
  ObjectRecord& removed = removed_.emplace_back(core_.objects.extract(name)).mapped();
  removed.frames.clear();
  // Last, because the scene hears at once of the contacts that end with the body.
  removed.physics.reset();
  console.Print("removed total object");
}

Point* ObjectGroup::GetOriginalPosition(std::string_view id) {
  ObjectRecord* object = Find(core_.objects, id);
  return object ? &object->originalPosition : nullptr;
}

void ObjectGroup::SetPhysics(std::string_view id, const PhysicsDefinition& definition) {
  core_.WithObject(id, [&](ObjectRecord& object) { state_.bodies.Attach(object, definition); });
}

}  // namespace nerth::earlier::before_new_loader

#include "nerth/api/object_group.h"

namespace nerth {

void ObjectGroup::New(const ObjectDefinition& definition) {
  if (definition.bypass != kBypass && !core_.scenes.CheckCanLoad("Object:New")) return;
  if (!MakeObject(definition.scene, definition.id, definition.image,
                  definition.top ? kHidePos : definition.position,
                  definition.frame.empty() ? definition.frames : definition.frame)) {
    return;
  }
  state_.animations.Define(definition.id, definition.animation, definition.isEffect);
  Furnish(definition.id, definition);
  core_.WithObject(definition.id, [&](ObjectRecord& object) {
    object.originalInfo = definition.info;
    if (definition.physics) state_.bodies.Attach(object, *definition.physics);
    if (definition.alpha) object.SetAlpha(*definition.alpha);
  });
}

void ObjectGroup::NewImage(const std::string& scene, const std::string& id, std::string_view image,
                           std::optional<Point> position, Size scale, std::string_view bypass) {
  if (bypass == kBypass) return MakeImage(scene, id, image, position, scale);
  ObjectOperations::NewImage(scene, id, image, position, scale);
}

void ObjectGroup::Remove(std::string_view id) {
  const ObjectRecord* object = Find(core_.objects, id);
  if (!object) return;
  // The caller's text may lie in one of the lists that are about to change.
  const std::string name = object->id;
  state_.loading.DropObject(name, object->scene);
  state_.animations.Forget(name);
  state_.bodies.Forget(name);
  Erase(core_.objects, name);
}

void ObjectGroup::Cache(std::string_view id) {
  core_.WithObject(id, [this](ObjectRecord& object) { factory_.LoadPictures(object); });
}

void ObjectGroup::Uncache(std::string_view id) {
  ObjectRecord* object = Find(core_.objects, id);
  if (!object || !object->cached) return;
  factory_.PutPlaceholdersBack(*object);
  std::erase(state_.loading.cachedObjects, object->id);
}

void ObjectGroup::ToFront(std::string_view id) {
  if (ObjectRecord* object = Find(core_.objects, id)) {
    object->RaiseFrames();
    if (object->button && object->button->caption) object->button->caption->ToFront();
  } else if (LineRecord* line = Find(state_.lines, id)) {
    line->node->ToFront();
  } else if (TextRecord* text = Find(state_.texts, id)) {
    text->node->ToFront();
  } else if (BarRecord* bar = Find(state_.bars, id)) {
    bar->ToFront();
  }
}

std::optional<bool> ObjectGroup::IsTouched(std::string_view id) const {
  return core_.ReadObject(id, [](const ObjectRecord& object) { return bool(object.onTouch); });
}

void ObjectGroup::SetPhysics(std::string_view id, const PhysicsDefinition& definition) {
  core_.WithObject(id, [&](ObjectRecord& object) { state_.bodies.Attach(object, definition); });
}

}  // namespace nerth

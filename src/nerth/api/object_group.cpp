#include "nerth/api/object_group.h"

namespace nerth {

void ObjectGroup::New(const ObjectDefinition& definition) {
  if (definition.bypass != kBypass && !core_.scenes.CheckCanLoad("Object:New")) return;
  if (core_.objects.contains(definition.id)) {
    LogIdInUse(core_.log, definition.id);
    return;
  }

  NewImage(definition.scene, definition.id, definition.image,
           definition.top ? kHidePos : definition.position, {1, 1}, kBypass);
  for (const std::string& image : definition.frame.empty() ? definition.frames : definition.frame) {
    AddFrame(definition.id, image);
  }
  core_.WithObject(definition.id, [&](ObjectRecord& object) { Furnish(object, definition); });
}

void ObjectGroup::Furnish(ObjectRecord& object, const ObjectDefinition& definition) {
  state_.animations.Define(object.id, definition.animation, definition.isEffect);
  object.info = object.originalInfo = definition.info;
  if (definition.touch) SetTouch(object.id);
  object.FlipFrames(definition.flip);
  core_.placement.Turn(object, definition.rotate);
  if (definition.physics) state_.bodies.Attach(object, *definition.physics);
  if (definition.alpha) object.SetAlpha(*definition.alpha);
}

void ObjectGroup::NewImage(const std::string& scene, const std::string& id, std::string_view image,
                           std::optional<Point> position, Size scale, std::string_view bypass) {
  if (bypass != kBypass && !core_.scenes.CheckCanLoad("Object:NewImage")) return;
  const bool isNew = !core_.objects.contains(id);
  factory_.NewImage(core_.scenes.OrCurrent(scene), id, image, position.value_or(kHidePos));
  if (!isNew) return;
  core_.WithObject(id, [&](ObjectRecord& object) {
    object.scale = scale;
    object.hidden = !position;
  });
}

std::optional<int> ObjectGroup::NextAddFrame(std::string_view id) const {
  return core_.ReadObject(id, [](const ObjectRecord& object) { return object.FrameCount() + 1; });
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

void ObjectGroup::FlipImage(std::string_view id, Flip direction) {
  core_.WithObject(id, [direction](ObjectRecord& object) { object.FlipFrames(direction); });
}

std::optional<bool> ObjectGroup::IsTouched(std::string_view id) const {
  return core_.ReadObject(id, [](const ObjectRecord& object) { return bool(object.onTouch); });
}

std::optional<std::string> ObjectGroup::GetImage(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::image);
}

std::optional<std::string> ObjectGroup::GetScene(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::scene);
}

std::optional<Size> ObjectGroup::GetSize(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::size);
}

std::optional<Point> ObjectGroup::GetOriginalPosition(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::originalPosition);
}

std::optional<bool> ObjectGroup::IsHided(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::hidden);
}

std::optional<bool> ObjectGroup::IsOnScreen(std::string_view id) const {
  return core_.ReadObject(
      id, [this](const ObjectRecord& object) { return object.IsOnScreen(core_.screens.Info()); });
}

void ObjectGroup::SetPhysics(std::string_view id, const PhysicsDefinition& definition) {
  core_.WithObject(id, [&](ObjectRecord& object) { state_.bodies.Attach(object, definition); });
}

std::optional<Point> ObjectGroup::GetPhysicsPosition(std::string_view id) const {
  const engine::Body* body = BodyOf(id);
  return body ? std::optional(body->Position()) : std::nullopt;
}

std::optional<double> ObjectGroup::GetPhysicsRotation(std::string_view id) const {
  const engine::Body* body = BodyOf(id);
  return body ? std::optional(body->Rotation()) : std::nullopt;
}

void ObjectGroup::SetPhysicsRotation(std::string_view id, double angle) {
  if (engine::Body* body = BodyOf(id)) body->SetRotation(angle);
}

engine::Body* ObjectGroup::BodyOf(std::string_view id) const {
  const ObjectRecord* object = Find(core_.objects, id);
  return object && object->physics ? object->physics->body.get() : nullptr;
}

}  // namespace nerth

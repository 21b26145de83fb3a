/*
 * Carries out the object and body requests of a module's scripts by looking up the id in the
 * shared objects. Creation runs from `MakeObject` or `NewImage` through `MakeImage` to the
 * module's factory, and the record is then completed here. The body queries go through
 * `BodiedObject` and read the physics body, not the record.
 */
#include "nerth/common/object_operations.h"

namespace nerth {

void ObjectOperations::NewImage(const std::string& scene, const std::string& id,
                                std::string_view image, std::optional<Point> position, Size scale) {
  if (core_.scenes.CheckCanLoad("Object:NewImage")) MakeImage(scene, id, image, position, scale);
}

// Frames are numbered from 1, so an object with 3 frames gives 4.
std::optional<int> ObjectOperations::NextAddFrame(std::string_view id) const {
  return core_.ReadObject(id, [](const ObjectRecord& object) { return object.FrameCount() + 1; });
}

void ObjectOperations::FlipImage(std::string_view id, Flip direction) {
  core_.WithObject(id, [direction](ObjectRecord& object) { object.FlipFrames(direction); });
}

std::optional<std::string> ObjectOperations::GetImage(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::image);
}

std::optional<std::string> ObjectOperations::GetScene(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::scene);
}

std::optional<Size> ObjectOperations::GetSize(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::size);
}

std::optional<Point> ObjectOperations::GetOriginalPosition(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::originalPosition);
}

// Tests the box made of the object's position and size; its scale plays no part.
std::optional<bool> ObjectOperations::IsOnScreen(std::string_view id) const {
  return core_.ReadObject(id, [this](const ObjectRecord& object) {
    return core_.screens.Shows({object.position, object.size});
  });
}

std::optional<bool> ObjectOperations::IsHided(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::hidden);
}

void ObjectOperations::MakeImage(const std::string& scene, const std::string& id,
                                 std::string_view image, std::optional<Point> position,
                                 Size scale) {
  // Must be read before the factory runs, since afterwards the id may exist either way. An object
  // that was there before keeps its scale and its hidden flag.
  const bool isNew = !core_.objects.contains(id);
  factory_.NewImage(core_.scenes.OrCurrent(scene), id, image, position.value_or(kHidePos));
  if (!isNew) return;
  core_.WithObject(id, [&](ObjectRecord& object) {
    object.scale = scale;
    // Without a position the object was put at `kHidePos`, so it counts as hidden.
    object.hidden = !position;
  });
}

// The id is tested first, so that a refusal leaves the existing object and its frames as they
// were. `image` is the first picture, and `frames` holds the further ones in order.
bool ObjectOperations::MakeObject(const std::string& scene, const std::string& id,
                                  std::string_view image, Point position, const Ids& frames) {
  if (core_.objects.contains(id)) {
    LogIdInUse(core_.log, id);
    return false;
  }
  MakeImage(scene, id, image, position, {1, 1});
  for (const std::string& frame : frames) AddFrame(id, frame);
  return true;
}

std::optional<Point> BodyOperations::GetPhysicsPosition(std::string_view id) const {
  const ObjectRecord* object = BodiedObject(id);
  return object ? std::optional(object->physics->body->Position()) : std::nullopt;
}

std::optional<double> BodyOperations::GetPhysicsRotation(std::string_view id) const {
  const ObjectRecord* object = BodiedObject(id);
  return object ? std::optional(object->physics->body->Rotation()) : std::nullopt;
}

// Turns the body alone: the record's angle and the frames' rotation are not written here, as they
// are in `Placement::Turn`.
void BodyOperations::SetPhysicsRotation(std::string_view id, double angle) {
  const ObjectRecord* object = BodiedObject(id);
  if (object && CheckCanTurnTo(log_, "Object:SetPhysicsRotation", *object, angle)) {
    object->physics->body->SetRotation(angle);
  }
}

// Null for an unknown id and for an object without a body, so callers need one test before they
// use `physics`.
const ObjectRecord* BodyOperations::BodiedObject(std::string_view id) const {
  const ObjectRecord* object = Find(objects_, id);
  return object && object->physics ? object : nullptr;
}

}  // namespace nerth

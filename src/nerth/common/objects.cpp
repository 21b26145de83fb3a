/*
 * Keeps an object's record, its frame pictures and its optional body in step. The record holds
 * position, angle, scale and opacity, and its methods copy them to the frames or the body.
 * `Placement` builds on these to move, turn, show and hide. Positions go to the current frame
 * alone, while the other properties go to all frames.
 */
#include "nerth/common/objects.h"

#include <algorithm>

namespace nerth {

// `currentFrame` counts from 1 and must name an existing frame.
engine::Node& ObjectRecord::CurrentNode() const { return *frames[currentFrame - 1].node; }

void ObjectRecord::AddFrame(ObjectFrame frame) {
  // A new frame stays unseen until `ShowFrame` picks it.
  frame.node->visible = false;
  frames.push_back(std::move(frame));
  AttachTouch();
}

void ObjectRecord::RaiseFrames() {
  for (ObjectFrame& frame : frames) frame.node->ToFront();
}

// The mirroring lives in the sign of the nodes' scale, not in the record's `scale`. The same flip
// twice cancels out.
void ObjectRecord::FlipFrames(Flip direction) {
  for (ObjectFrame& frame : frames) {
    if (direction == Flip::kHorizontal) frame.node->scale.x *= -1;
    if (direction == Flip::kVertical) frame.node->scale.y *= -1;
  }
}

bool ObjectRecord::CanStandAt(Point place) const {
  return !physics || engine::Body::CanStandAt(place);
}

bool ObjectRecord::CanTurnTo(double degrees) const {
  return !physics || engine::Body::CanTurnTo(WrapAngle(degrees));
}

// Turns the record and the body; `Placement::Turn` also turns the pictures.
void ObjectRecord::SetAngle(double degrees) {
  angle = WrapAngle(degrees);
  if (physics) physics->body->SetRotation(angle);
}

void ObjectRecord::SetScale(Size factors) {
  scale = factors;
  for (ObjectFrame& frame : frames) frame.node->scale = factors;
}

void ObjectRecord::SetAlpha(double alpha) {
  opacity.current = std::clamp(alpha, 0.0, 1.0);
  for (ObjectFrame& frame : frames) frame.node->alpha = *opacity.current;
}

// An object whose opacity was not set is left alone.
void ObjectRecord::ResetAlpha() {
  if (opacity.current) SetAlpha(opacity.original.value_or(1));
}

void ObjectRecord::AttachTouch() {
  for (ObjectFrame& frame : frames) frame.node->onTouch = onTouch;
}

void ObjectRecord::PlaceCaption() {
  if (button && button->caption) button->caption->position = position + button->captionOffset;
}

void AddObject(Objects& objects, const std::string& id, const std::string& scene,
               std::string_view image, ObjectFrame first, Point position) {
  ObjectRecord& object = objects[id];
  object.id = id;
  object.scene = scene;
  object.image = image;
  object.size = first.image.size;
  object.hidden = false;
  object.position = object.originalPosition = first.node->position = position;
  // Last, because the move empties `first`, whose size and node are used above.
  object.frames.push_back(std::move(first));
}

// Corrects by one turn at most: 370 gives 10, -90 gives 270 and 360 gives 0. Input from -360 to
// just under 720 ends up from 0 to just under 360.
double WrapAngle(double degrees) {
  constexpr double kTurn = 360;
  if (degrees >= kTurn) degrees -= kTurn;
  if (degrees < 0) degrees += kTurn;
  return degrees;
}

void LogIdInUse(Log& log, std::string_view id) {
  log("Totally failed! Image ID '{}' is already using.. removing object!", id);
}

void LogUnknownImage(Log& log, std::string_view image) {
  log("Image file '{}' not found in Game:Init() context..", image);
}

bool CheckHasFrame(Log& log, const ObjectRecord& object, int frame) {
  if (frame <= object.FrameCount()) return true;
  log("Frame ID '{}' on '{} don't exists..", frame, object.id);
  return false;
}

// Gives the reason in the log, whereas `Placement::Place` refuses such a position silently.
bool CheckCanStandAt(Log& log, std::string_view operation, const ObjectRecord& object,
                     Point position) {
  if (object.CanStandAt(position)) return true;
  log("{}() Can't move the body of '{}'..", operation, object.id);
  log.Detail(fmt::format("the world cannot hold a place of ({}, {})", position.x, position.y));
  return false;
}

bool CheckCanTurnTo(Log& log, std::string_view operation, const ObjectRecord& object,
                    double degrees) {
  if (object.CanTurnTo(degrees)) return true;
  log("{}() Can't turn the body of '{}'..", operation, object.id);
  log.Detail(fmt::format("the world cannot hold an angle of {}", degrees));
  return false;
}

void Placement::ShowFrame(ObjectRecord& object, int number) {
  // A number out of range falls back to frame 1.
  object.currentFrame = number >= 1 && number <= object.FrameCount() ? number : 1;
  for (ObjectFrame& frame : object.frames) frame.node->visible = false;
  // Needed because `Place` moves only the frame that is current, so this one may still be at an
  // older position.
  object.CurrentNode().position = object.position;
  object.CurrentNode().visible = true;
}

// A position that the body cannot take changes nothing, so record, picture, caption and body stay
// together.
void Placement::Place(ObjectRecord& object, Point position) {
  if (!object.CanStandAt(position)) return;
  object.position = object.CurrentNode().position = position;
  object.PlaceCaption();
  if (!object.physics) return;
  object.physics->body->SetPosition(position);
  // Last, because it delivers pending contacts, and a scene may answer by removing the object.
  if (std::exchange(object.physics->disabled, false)) object.physics->body->SetActive(true);
}

void Placement::Turn(ObjectRecord& object, double degrees) {
  if (!object.CanTurnTo(degrees)) return;
  object.SetAngle(degrees);
  // Uses the wrapped angle, and turns every frame so that a later `ShowFrame` need not.
  for (ObjectFrame& frame : object.frames) frame.node->rotation = object.angle;
}

void Placement::Show(ObjectRecord& object) {
  object.hidden = false;
  Place(object, object.originalPosition);
}

// Hiding moves the object to `kHidePos` and leaves its picture visible, so its position reads as
// `kHidePos` meanwhile.
void Placement::Hide(ObjectRecord& object) {
  object.hidden = true;
  Place(object, kHidePos);
}

}  // namespace nerth

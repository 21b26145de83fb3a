#include "nerth/common/objects.h"

#include <algorithm>

namespace nerth {

void ObjectRecord::ShowFrame(int number) {
  currentFrame = number >= 1 && number <= FrameCount() ? number : 1;
  for (ObjectFrame& frame : frames) frame.node->visible = false;
  CurrentNode().position = position;
  CurrentNode().visible = true;
}

engine::Node& ObjectRecord::CurrentNode() const { return *frames[currentFrame - 1].node; }

void ObjectRecord::RaiseFrames() {
  for (ObjectFrame& frame : frames) frame.node->ToFront();
}

void ObjectRecord::FlipFrames(Flip direction) {
  for (ObjectFrame& frame : frames) {
    if (direction == Flip::kHorizontal) frame.node->scale.x *= -1;
    if (direction == Flip::kVertical) frame.node->scale.y *= -1;
  }
}

void ObjectRecord::SetScale(Size factors) {
  scale = factors;
  for (ObjectFrame& frame : frames) frame.node->scale = factors;
}

void ObjectRecord::SetAlpha(double alpha) {
  opacity.current = std::clamp(alpha, 0.0, 1.0);
  for (ObjectFrame& frame : frames) frame.node->alpha = *opacity.current;
}

void ObjectRecord::ResetAlpha() {
  if (opacity.current) SetAlpha(opacity.original.value_or(1));
}

void ObjectRecord::AttachTouch() {
  for (ObjectFrame& frame : frames) frame.node->onTouch = onTouch;
}

bool ObjectRecord::IsOnScreen(const ScreenInfo& screen) const {
  const double reach = (size.x + size.y) / 2;
  return position.x + reach > 0 && position.y + reach > 0 &&
         position.x - reach < screen.limit.right && position.y - reach < screen.limit.down;
}

double WrapAngle(double degrees) {
  constexpr double kTurn = 360;
  if (degrees >= kTurn) degrees -= kTurn;
  if (degrees < 0) degrees += kTurn;
  return degrees;
}

void LogIdInUse(Log& log, std::string_view id) {
  log("Totally failed! Image ID '{}' is already using.. removing object!", id);
}

void Placement::Place(ObjectRecord& object, Point position) {
  object.position = position;
  if (object.physics) {
    object.physics->body->SetPosition(position);
    if (std::exchange(object.physics->disabled, false)) object.physics->body->SetActive(true);
  }
  object.CurrentNode().position = position;
  if (object.button && object.button->caption) {
    object.button->caption->position = position + object.button->captionOffset;
  }
}

void Placement::Turn(ObjectRecord& object, double degrees) {
  object.angle = WrapAngle(degrees);
  for (ObjectFrame& frame : object.frames) frame.node->rotation = object.angle;
  if (object.physics) object.physics->body->SetRotation(object.angle);
}

void Placement::Show(ObjectRecord& object) {
  object.hidden = false;
  Place(object, object.originalPosition);
}

void Placement::Hide(ObjectRecord& object) {
  Place(object, kHidePos);
  object.hidden = true;
}

}  // namespace nerth

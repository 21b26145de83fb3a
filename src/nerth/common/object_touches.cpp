/*
 * Collects the ids of touched objects and passes them to the current scene. `onObjectTouch` fills
 * `touched_` and `SendTouch` empties it, so the list lasts for one touch event.
 */
#include "nerth/common/object_touches.h"

#include "nerth/common/strings.h"

namespace nerth {
namespace {

std::string Where(const engine::Touch& touch) {
  return fmt::format(": x{} y{}", NumberText(touch.position.x), NumberText(touch.position.y));
}

// Any phase other than began and ended counts as moving.
MovementPhase PhaseOf(const engine::Touch& touch) {
  if (touch.phase == engine::TouchPhase::kBegan) return MovementPhase::kStart;
  if (touch.phase == engine::TouchPhase::kEnded) return MovementPhase::kFinish;
  return MovementPhase::kMoving;
}

}  // namespace

void ObjectTouches::SetTouch(std::string_view id) {
  core_.WithObject(id, [this](ObjectRecord& object) {
    if (!object.onTouch) {
      // Binds a copy of the id, so the handler does not depend on the caller's string.
      object.onTouch = std::bind_front(&ObjectTouches::onObjectTouch, this, object.id);
    }
    object.AttachTouch();
  });
}

std::optional<Ids> ObjectTouches::GetTouchList() const {
  return touched_.empty() ? std::nullopt : std::optional(touched_);
}

void ObjectTouches::SendMovement(const engine::Touch& touch) {
  if (!core_.dispatcher.Runs(Callback::kMovement)) return;
  // The log blames `Touch` for a failure here.
  core_.dispatcher.Call(
      core_.scenes.current, CallbackName(Callback::kTouch),
      [&](MovementScene& scene) { scene.Movement(touch.position, PhaseOf(touch)); }, Where(touch));
}

void ObjectTouches::SendTouch(const engine::Touch& touch) {
  // Emptied before the test, so an unwanted event leaves no ids behind for the next one.
  const Ids touched = std::exchange(touched_, {});
  if (!IsWanted(touch)) return;

  const auto send = [&](std::string_view id, std::string_view note) {
    core_.dispatcher.Send(
        Callback::kTouch, [&](BasicScene& scene) { scene.Touch(touch.position, id); }, note);
  };
  bool sent = false;
  for (const std::string& id : touched) {
    // Read anew for each id, because an earlier `Touch` may have removed the object or changed the
    // scene. A missing object compares unequal and is skipped.
    if (core_.ReadObject(id, &ObjectRecord::scene) != core_.scenes.current) continue;
    send(id, fmt::format("{} #{}", Where(touch), id));
    sent = true;
  }
  // A touch that met no object of the current scene is sent once, with an empty id.
  if (!sent) send("", Where(touch));
}

void ObjectTouches::onObjectTouch(const std::string& id, const engine::Touch& touch) {
  if (IsWanted(touch)) touched_.push_back(id);
}

bool ObjectTouches::IsWanted(const engine::Touch& touch) const {
  return touch.phase == engine::TouchPhase::kBegan && core_.dispatcher.Runs(Callback::kTouch);
}

}  // namespace nerth

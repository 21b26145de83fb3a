/*
 * Follows a press from finger down to finger up and tells the current scene's `Button` about it.
 * `Press` stores the button's id in `held_`, and the end of the touch goes to `Release` for plain
 * buttons or `ToggleSound` for sound halves. Ids are stored instead of pointers, since a button
 * may be removed while it is held.
 */
#include "nerth/common/button_touches.h"

#include "nerth/common/button_locks.h"

namespace nerth {

void ButtonTouches::onButton(const engine::Touch& touch, const std::string& id) {
  if (touch.phase == engine::TouchPhase::kBegan && !held_) Press(id);
  // The held button is released, not the one under the finger: press "a", slide to "b", lift, and
  // "a" is told.
  if (touch.phase == engine::TouchPhase::kEnded && held_) Release();
}

void ButtonTouches::onSoundButton(const engine::Touch& touch, const std::string& id) {
  if (touch.phase == engine::TouchPhase::kBegan && !held_) Press(id);
  if (touch.phase == engine::TouchPhase::kEnded && held_) ToggleSound();
}

void ButtonTouches::ShowSoundState(std::string_view scene) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene != scene || !object.button || object.button->originalId.empty()) continue;
    const std::string& pair = object.button->originalId;
    if (id == (sounds_.IsEnabled() ? SoundOffHalf(pair) : SoundOnHalf(pair))) {
      core_.placement.Hide(object);
    }
  }
}

void ButtonTouches::Press(const std::string& id) {
  ObjectRecord* object = Find(core_.objects, id);
  if (!object || !object->button || object->scene != core_.scenes.current) return;
  // These are told at once and never held, so the end of the touch does nothing more for them.
  if (object->button->locked || object->button->actsOnPress) {
    Tell(id, object->button->locked);
    return;
  }
  held_ = id;
  core_.placement.ShowFrame(*object, kPressedFrame);
}

void ButtonTouches::Release() {
  // `held_` is emptied before the scene is told, so the callback already finds no button held.
  const std::string id = *std::exchange(held_, std::nullopt);
  core_.WithObject(
      id, [this](ObjectRecord& button) { core_.placement.ShowFrame(button, kReleasedFrame); });
  Tell(id, false);
}

void ButtonTouches::ToggleSound() {
  ObjectRecord* half = Find(core_.objects, *held_);
  // A held button that is no sound half stays in `held_`, so that `onButton` can still release it.
  if (!half || !half->button || half->button->originalId.empty()) return;
  held_.reset();

  const std::string pair = half->button->originalId;
  // Releasing "sndo", the half seen while sound is off, turns sound on and shows "sndi".
  const bool enable = half->id == SoundOffHalf(pair);
  core_.placement.ShowFrame(*half, kReleasedFrame);
  if (onSoundHalfReleased) onSoundHalfReleased(half->id);
  core_.placement.Hide(*half);
  core_.Show(enable ? SoundOnHalf(pair) : SoundOffHalf(pair));
  sounds_.SetEnabled(enable);
}

void ButtonTouches::Tell(const std::string& id, bool locked) {
  core_.dispatcher.Force(Callback::kButton, [&](BasicScene& scene) { scene.Button(id, locked); });
}

}  // namespace nerth

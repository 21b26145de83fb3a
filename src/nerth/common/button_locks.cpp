/*
 * Keeps which buttons are unlocked, in step with the buttons themselves and, on request, with the
 * settings. SetLocked() changes all of these together, and Restore() replays a saved table.
 */
#include "nerth/common/button_locks.h"

namespace nerth {

std::optional<bool> ButtonLocks::IsUnlocked(std::string_view id) const {
  const ObjectRecord* object = Find(core_.objects, id);
  if (!object || !object->button) return std::nullopt;
  // A button that has no entry yet counts as locked.
  return unlocked_.value(object->id, false);
}

void ButtonLocks::Restore(const std::optional<Value>& saved) {
  if (!saved || !saved->is_object()) return;
  for (const auto& [id, unlocked] : saved->items()) {
    // Only an exact true unlocks; false, numbers and texts are passed over.
    if (unlocked == true) Unlock(id, false);
  }
}

void ButtonLocks::SetLocked(std::string_view id, bool locked, bool save) {
  ObjectRecord* object = Find(core_.objects, id);
  if (!object || !object->button) {
    core_.log("{} ID '{}' not found..", object ? "Button" : "Object", id);
    return;
  }
  object->button->locked = locked;
  core_.placement.ShowFrame(*object, locked ? kLockedFrame : kReleasedFrame);
  // The table holds the opposite of `locked`, and is saved whole under one key.
  unlocked_[object->id] = !locked;
  if (save) settings_.SetLive(kUnlockedKey, unlocked_);
}

}  // namespace nerth

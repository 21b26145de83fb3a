#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/core.h"
#include "nerth/common/settings.h"

namespace nerth {

inline constexpr int kReleasedFrame = 1;
inline constexpr int kPressedFrame = 2;
inline constexpr int kLockedFrame = 3;

// Which buttons are unlocked. Saved, this map is a game's record of progress.
class ButtonLocks {
 public:
  ButtonLocks(Core& core, SettingsDatabase& settings) : core_(core), settings_(settings) {}

  void Lock(std::string_view id, bool save) { SetLocked(id, true, save); }
  void Unlock(std::string_view id, bool save) { SetLocked(id, false, save); }
  // False for a button that was never unlocked, and nothing for an id that is no button's.
  std::optional<bool> IsUnlocked(std::string_view id) const;

  // Unlocks whatever a saved map holds as true.
  void Restore(const std::optional<Value>& saved);

 private:
  void SetLocked(std::string_view id, bool locked, bool save);

  Core& core_;
  SettingsDatabase& settings_;
  Value unlocked_ = Value::object();
};

}  // namespace nerth

#pragma once

#include <optional>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/button_maker.h"

namespace nerth {

class ButtonGroup : public ButtonMaker {
 public:
  ButtonGroup(FrameworkState& state, ObjectFactory& factory)
      : ButtonMaker(state.core, factory, state.locks, state.buttonTouches), state_(state) {}

  // With `save`, the whole unlock map is written to the save file.
  void Unlock(std::string_view id, bool save = false) { state_.locks.Unlock(id, save); }

  // Nothing for an id that is no button's. A button that was never unlocked counts as locked.
  std::optional<bool> IsUnlocked(std::string_view id) const { return state_.locks.IsUnlocked(id); }
  std::optional<bool> IsUnlock(std::string_view id) const { return IsUnlocked(id); }
  std::optional<bool> IsLocked(std::string_view id) const {
    const auto unlocked = IsUnlocked(id);
    return unlocked ? std::optional(!*unlocked) : std::nullopt;
  }
  std::optional<bool> IsLock(std::string_view id) const { return IsLocked(id); }

 private:
  FrameworkState& state_;
};

}  // namespace nerth

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/core.h"
#include "nerth/common/sounds.h"

namespace nerth {

// The halves of a sound pair: the one seen while sound is off, and the one seen while it is on.
inline std::string SoundOffHalf(std::string_view pair) { return std::string(pair) + "o"; }
inline std::string SoundOnHalf(std::string_view pair) { return std::string(pair) + "i"; }

// Turns touches into `Button` calls. One button is held at a time, and lifting the finger anywhere
// releases it.
class ButtonTouches {
 public:
  ButtonTouches(Core& core, Sounds& sounds) : core_(core), sounds_(sounds) {}

  // `id` is the touched button's, or empty for the screen's own listener.
  void onButton(const engine::Touch& touch, const std::string& id = {});
  void onSoundButton(const engine::Touch& touch, const std::string& id);

  // Hides the half of each of the scene's sound pairs that belies the state of the sound.
  void ShowSoundState(std::string_view scene);

  // If set, hears of each released half of a sound pair before the halves swap.
  std::function<void(const std::string& id)> onSoundHalfReleased;

 private:
  void Press(const std::string& id);
  void Release();
  void ToggleSound();
  void Tell(const std::string& id, bool locked);

  Core& core_;
  Sounds& sounds_;
  std::optional<std::string> held_;
};

}  // namespace nerth

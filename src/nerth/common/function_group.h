#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/module_state.h"
#include "nerth/common/player_files.h"
#include "nerth/common/strings.h"

namespace nerth {

// Keeps a missing setting out of the log.
inline constexpr std::string_view kIgnoreMissing = "MOD:IGNORE";

class FunctionGroup : public PlayerFiles {
 public:
  explicit FunctionGroup(ModuleState& state) : PlayerFiles(state.core), state_(state) {}

  void SaveInfo() { state_.settings.Save(); }
  void LoadInfo() { state_.settings.Load(); }
  // Writes the save file at once. Null removes the key.
  void SetInfo(const std::string& key, const Value& value, bool bypass = false) {
    state_.settings.Set(key, value, bypass);
  }
  // A saved false reads as nothing, so the result can be tested as it is.
  std::optional<Value> GetInfo(std::string_view key, std::string_view marker = {}) const {
    return marker == kIgnoreMissing ? state_.settings.Find(key) : state_.settings.Get(key);
  }

  void LockButton(std::string_view id, bool save = false) { state_.locks.Lock(id, save); }
  void SetFPS(int framesPerSecond) { state_.fps.Show(framesPerSecond); }

  static double SetDecimalPrecision(double number, std::optional<int> decimals = std::nullopt) {
    return nerth::SetDecimalPrecision(number, decimals);
  }
  static IdAndKey GetKeyFromID(std::string_view text, std::string_view separator) {
    return nerth::GetKeyFromID(text, separator);
  }

 protected:
  ModuleState& state_;
};

}  // namespace nerth

#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/core.h"
#include "nerth/common/score_panel.h"

namespace nerth {

// What a `Game` group has besides start-up: the score panel, the screen and the configuration.
class GameQueries : public ScorePanel {
 public:
  explicit GameQueries(Core& core)
      : ScorePanel(core.engine.display), screens_(core.screens), config_(core.config) {}

  ScreenInfo GetScreen() const { return screens_.Info(); }
  Point GetCenterPosition() const { return screens_.Center(); }
  std::optional<Value> GetInfo(std::string_view key) const { return config_.Lookup(key); }

 protected:
  const Screens& screens_;

 private:
  const GameConfiguration& config_;
};

// The same, for a module that knows the screens of other devices.
class PresetGameQueries : public GameQueries {
 public:
  using GameQueries::GameQueries;

  // The device's screen, or that of the preset "android", "iphone" or "ipad".
  ScreenInfo GetScreen(std::string_view preset = {}) const { return screens_.Info(preset); }
  Size GetResolution() const { return screens_.Full(); }
};

}  // namespace nerth

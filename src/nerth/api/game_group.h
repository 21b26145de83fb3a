#pragma once

#include <optional>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/api/loader.h"
#include "nerth/common/score_panel.h"

namespace nerth {

// `Init` and its stages, the score panel, and queries about the screen and the configuration.
class GameGroup : public Loader, public ScorePanel {
 public:
  GameGroup(NerthAPI& nerth, FrameworkState& state)
      : Loader(nerth, state), ScorePanel(state.core.engine.display), state_(state) {}

  // The device's screen, or that of the preset "android", "iphone" or "ipad".
  ScreenInfo GetScreen(std::string_view preset = {}) const {
    return state_.core.screens.Info(preset);
  }
  Point GetCenterPosition() const { return state_.core.screens.Center(); }
  Size GetResolution() const { return state_.core.screens.Full(); }
  // The time of the last frame, in milliseconds.
  double GetTime() const { return state_.gameTime; }
  std::optional<Value> GetInfo(std::string_view key) const { return state_.config.Lookup(key); }

 private:
  FrameworkState& state_;
};

}  // namespace nerth

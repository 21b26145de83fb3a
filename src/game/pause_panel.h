#pragma once

#include <string>

#include "game/scene.h"

namespace game {

// A stage's pause button, and the veil with retry and menu that a pause brings up.
class PausePanel {
 public:
  // The four ids are "pause", "layer", "retry" and "menu", each followed by `suffix`.
  PausePanel(nerth::NerthAPI& nerth, const std::string& suffix);

  void Create(Point pauseButtonPosition = {240, 20});
  nerth::Ids Ids() const { return {layer, pause, retry, menu}; }

  // Follows the scene's `Pause` callback.
  void Show(PauseState state, double buttonRow = 120);
  // For a challenge: toggles the pause, starts again through the intro, or leaves for the levels.
  void HandleButton(std::string_view id);

  const std::string pause;
  const std::string layer;
  const std::string retry;
  const std::string menu;

 private:
  nerth::NerthAPI& nerth_;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "game/global.h"
#include "nerth/api/nerth_api.h"

namespace game {

struct GameOptions {
  bool developer = false;  // Turns on the log and the "Load Scene" panel.
  std::vector<std::string> extraScenes;
};

// One run of the game. Making it begins start-up, which goes on as the engine's time passes.
struct Game {
  Game(engine::Engine& engine, const GameOptions& options);

  bool HasStarted() const { return nerth.State().config.finish; }

  Global global;
  nerth::NerthAPI nerth;
};

}  // namespace game

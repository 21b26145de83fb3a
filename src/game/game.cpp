/*
 * Builds the configuration and starts the framework with it. The options must be applied first,
 * because Init is given the configuration by move.
 */
#include "game/game.h"

#include "game/configuration.h"

namespace game {

Game::Game(engine::Engine& engine, const GameOptions& options) : nerth(engine, global) {
  nerth::GameConfiguration configuration = MakeConfiguration({nerth, global});
  if (options.developer) configuration.isBuild = false;
  for (const std::string& scene : options.extraScenes) configuration.scenes.push_back(scene);
  nerth.Game.Init(std::move(configuration));
}

}  // namespace game

#pragma once

#include "game/scene.h"

namespace game {

// What the game hands to `Game.Init`. Its modules make their scenes with `context`.
nerth::GameConfiguration MakeConfiguration(const SceneContext& context);

}  // namespace game

#pragma once

#include "game/scene.h"

namespace game {

// Every scene of the game under its module name, whether it is configured or not.
nerth::IdMap<nerth::Action> SceneModules(const SceneContext& context);

}  // namespace game

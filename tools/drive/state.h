#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"

namespace drive {

using Json = nlohmann::ordered_json;

// The current scene with its items, the bullets in flight and the sounds that play.
Json Describe(game::Game& game);

}  // namespace drive

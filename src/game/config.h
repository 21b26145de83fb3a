#pragma once

#include "nerth/api/nerth_api.h"

namespace game {

inline constexpr char kGameName[] = "Orvinal";
inline constexpr char kGameVersion[] = "1.0";

// The engine's content settings, which the framework decides.
inline constexpr engine::ContentSettings application = nerth::NerthAPI::content;

}  // namespace game

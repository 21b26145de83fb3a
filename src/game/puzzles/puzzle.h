#pragma once

#include <string_view>

#include "game/scene.h"

// What the four puzzles do alike.

namespace game {

inline constexpr double kSecond = 1000;
inline constexpr double kMessageFadeTime = 1000;
// How long a verdict stands before the puzzle moves on.
inline constexpr double kVerdictTime = 2000;

// Asks for the result screen and sets `alreadyLoad`, unless that is set. During a fade the request
// would be dropped and the puzzle could never end, so then it does neither.
void LoadResultOnce(nerth::NerthAPI& nerth, bool& alreadyLoad, bool win);

void FadeInMessage(nerth::NerthAPI& nerth, std::string_view id, std::string_view message,
                   nerth::Action done = {});

}  // namespace game

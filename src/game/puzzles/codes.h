#pragma once

#include <array>

#include "game/challenges.h"

namespace game {

inline constexpr int kCodeLength = 4;
inline constexpr int kDigitCount = 10;

using Code = std::array<int, kCodeLength>;

// The codebreaker's code at each level. The courses that lead there show its digits on the way.
inline constexpr std::array<Code, kLevelCount> kCodes{{
    {2, 0, 1, 3},
    {4, 1, 0, 2},
    {3, 5, 2, 1},
    {1, 6, 4, 4},
    {7, 2, 5, 0},
    {3, 8, 3, 6},
    {9, 4, 1, 7},
    {5, 5, 8, 2},
    {6, 9, 2, 8},
}};

}  // namespace game

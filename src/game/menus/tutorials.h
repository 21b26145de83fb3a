#pragma once

#include <array>
#include <string>

#include "game/challenges.h"
#include "game/scene.h"

// The pictures and texts with which the intro explains each challenge. The intro animates them.

namespace game {

// The corners of the dots' square. The last repeats the first, and closes it.
inline constexpr std::array<Point, 5> kSquare{
    {{50, 100}, {150, 100}, {150, 200}, {50, 200}, {50, 100}}};
inline constexpr int kSquareDots = 4;
inline constexpr int kLitSquareDot = 1;
inline constexpr int kUnlitSquareDot = 2;

inline constexpr Point kWaterPos{100, 175};
inline constexpr Point kFirePos{230, 175};
inline constexpr Point kStonePos{380, 280};

std::string SquareDotId(int dot);
std::string ExampleFuseId(int fuse);

// Everything starts hidden.
void CreateTutorials(nerth::NerthAPI& nerth);
void ShowTutorial(nerth::NerthAPI& nerth, const Challenge& challenge);

}  // namespace game

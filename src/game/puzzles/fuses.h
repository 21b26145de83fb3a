#pragma once

#include <span>
#include <string>

#include "nerth/api/object_definition.h"

namespace game {

// Fuses are numbered from 1, left to right.
inline constexpr int kFuseCount = 5;
inline constexpr int kDarkFuse = 1;
inline constexpr int kLitFuse = 2;

// An object in the colour of that fuse, with a dark and a lit frame.
nerth::ObjectDefinition Fuse(std::string id, int fuse);

// The fuses that a level lights, in order. They live as long as the program.
std::span<const int> FuseSequence(int level);

}  // namespace game

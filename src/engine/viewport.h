#pragma once

#include <algorithm>
#include <cmath>

#include "engine/media_headers.h"
#include "engine/placement.h"

namespace engine {

// Output pixels to a content pixel in a new window and in a screenshot.
inline constexpr double kNaturalZoom = 2;

// Places the content so that `screen` lies whole, as large as can be, in the middle of an output.
inline Placement LetterBox(const Box& screen, Vec2 output) {
  const double zoom = std::min(output.x / screen.size.x, output.y / screen.size.y);
  return {.position = output / 2 - screen.centre * zoom, .scale = {zoom, zoom}};
}

inline PixelSize NaturalSize(const Box& screen) {
  return {static_cast<int>(std::lround(screen.size.x * kNaturalZoom)),
          static_cast<int>(std::lround(screen.size.y * kNaturalZoom))};
}

}  // namespace engine

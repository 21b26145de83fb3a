#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"

namespace game {

// One level of Connect the Dots. Once shifted, the dots lie clockwise on the picture's outline.
struct DotLayout {
  std::string_view stage;
  std::string_view picture;
  std::span<const engine::Vec2> dots;
  engine::Vec2 dotShift;      // Added to every dot.
  engine::Vec2 pictureShift;  // Added to the screen's centre, where the picture stands.
  double offSet = 0;          // Then the dots and the picture move up by this much.
};

// The layouts in level order. They live as long as the program.
std::span<const DotLayout> DotLayouts();

}  // namespace game

#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The colour is not multiplied by the alpha.
struct Pixel {
  Color color;
  std::uint8_t alpha = 0;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel ground = {});

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Vec2 Size() const { return {width, height}; }
  bool IsOpaque() const;
  // Gives clear pixels the colour of a neighbour that shows, so that filtering leaves no dark rim.
  void BleedColors();

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/bitmap.h"
#include "engine/figures.h"
#include "engine/geometry.h"

// Shapes with smooth edges, measured in pixels. Each is drawn about the centre of its bitmap.
namespace engine {

struct RoundedBox {
  friend bool operator==(const RoundedBox&, const RoundedBox&) = default;

  Vec2 size;
  double cornerRadius;
  Paint paint;
};

// A line with round joins and ends, through points given from the centre.
struct Stroke {
  friend bool operator==(const Stroke&, const Stroke&) = default;

  std::vector<Vec2> points;
  double width;
  Color color;
};

// In pixels, on either side. A figure that would be larger is drawn at a lower density.
inline constexpr double kLargestDrawing = 4096;

// Empty for a shape that is not all numbers, or that reaches further than the largest drawing.
Bitmap Rasterize(const RoundedBox& box);
Bitmap Rasterize(const Stroke& stroke);

}  // namespace engine

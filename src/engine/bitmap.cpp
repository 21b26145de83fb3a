/*
 * Builds a pixel grid, tells whether it is fully opaque, and spreads colour into its clear pixels.
 */
#include "engine/bitmap.h"

#include <algorithm>

namespace engine {
namespace {

Color StrongestColorAround(Bitmap& bitmap, int x, int y) {
  Pixel strongest = bitmap.At(x, y);
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
      if (bitmap.At(column, row).alpha > strongest.alpha) strongest = bitmap.At(column, row);
    }
  }
  return strongest.color;
}

}  // namespace

Bitmap::Bitmap(int columns, int rows, Pixel ground)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, ground) {}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == UINT8_MAX; });
}

void Bitmap::BleedColors() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The alpha stays zero, so a pixel filled earlier in this pass is never a source for the
      // next, and colour spreads by one pixel only.
      if (At(x, y).alpha == 0) At(x, y).color = StrongestColorAround(*this, x, y);
    }
  }
}

}  // namespace engine

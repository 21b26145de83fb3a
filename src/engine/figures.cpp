/*
 * Works out the box that each figure covers and hands the figure to the canvas only if that box,
 * once placed, would show. The boxes are in the figure's own coordinates and serve hit tests too,
 * so a wider stroke also widens what can be touched.
 */
#include "engine/figures.h"

#include <cmath>

namespace engine {
namespace {

void DrawIfOnScreen(const auto& figure, Canvas& canvas, const Placement& placement) {
  if (canvas.Shows(placement.Around(figure.Bounds()))) canvas.Draw(figure, placement);
}

Box Widened(Box box, double width) {
  // Half the width goes on each side: size 10 with width 2 gives 12. A negative size counts by its
  // magnitude.
  return {box.centre, {std::abs(box.size.x) + width, std::abs(box.size.y) + width}};
}

}  // namespace

void Picture::DrawOn(Canvas& canvas, const Placement& placement) const {
  DrawIfOnScreen(*this, canvas, placement);
}

Box Rectangle::Bounds() const { return Widened({{}, size}, paint.strokeWidth); }

void Rectangle::DrawOn(Canvas& canvas, const Placement& placement) const {
  DrawIfOnScreen(*this, canvas, placement);
}

Box Circle::Bounds() const { return Widened({{}, Vec2(radius, radius) * 2}, paint.strokeWidth); }

bool Circle::Covers(Vec2 point) const { return Length(point) <= Bounds().size.x / 2; }

void Circle::DrawOn(Canvas& canvas, const Placement& placement) const {
  DrawIfOnScreen(*this, canvas, placement);
}

Vec2 Text::Size() const {
  // The measurement does not depend on fontSize, which only scales it, so resizing a text reuses
  // the stored one.
  if (measured_.text != text || measured_.font != font) {
    measured_ = {text, font, text.empty() ? Vec2() : typesetter_.Measure(text, font)};
  }
  return measured_.size * fontSize;
}

void Text::DrawOn(Canvas& canvas, const Placement& placement) const {
  if (!text.empty()) DrawIfOnScreen(*this, canvas, placement);
}

Box Polyline::Bounds() const {
  if (points.empty()) return {};
  const Box box = BoxAround(points);
  // The origin is the first point: for a line from (3, 4) to (7, 4), the centre (5, 4) becomes (2,
  // 0).
  return Widened({box.centre - points.front(), box.size}, width);
}

void Polyline::DrawOn(Canvas& canvas, const Placement& placement) const {
  if (points.size() > 1) DrawIfOnScreen(*this, canvas, placement);
}

}  // namespace engine

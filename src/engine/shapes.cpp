#include "engine/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsFinite(Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// Which keeps every number below within an int, and every pixel's coverage a number.
bool CanDraw(Vec2 reach) { return reach.x <= kLargestDrawing && reach.y <= kLargestDrawing; }

// Leaves a clear pixel all round, which keeps the edge smooth when the bitmap is turned.
Bitmap Blank(Vec2 reach, Color color) {
  const auto span = [](double half) { return 2 * (static_cast<int>(std::ceil(half)) + 1); };
  return Bitmap(span(reach.x), span(reach.y), {color, 0});
}

Vec2 FromCentre(const Bitmap& bitmap, int x, int y) {
  return Vec2(x + 0.5, y + 0.5) - bitmap.Size() / 2;
}

// How much of a pixel lies inside an edge that is `distance` outside of its centre. None, for a
// distance that is no number.
double Coverage(double distance) {
  return std::isnan(distance) ? 0 : std::clamp(0.5 + distance, 0.0, 1.0);
}

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative.
std::uint8_t ToByte(double value) { return static_cast<std::uint8_t>(value + 0.5); }

Color Mixed(Color from, Color to, double share) {
  const auto mix = [share](int a, int b) { return ToByte(a + (b - a) * share); };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

// Negative outside.
double DepthInside(Vec2 half, double radius, Vec2 point) {
  const Vec2 beyond = Vec2(std::abs(point.x), std::abs(point.y)) - half + Vec2(radius, radius);
  const bool corner = radius > 0 && beyond.x > 0 && beyond.y > 0;
  return radius - (corner ? Length(beyond) : std::max(beyond.x, beyond.y));
}

Pixel Shade(const Paint& paint, double depth) {
  const double whole = Coverage(depth + paint.strokeWidth / 2);
  const double inner = Coverage(depth - paint.strokeWidth / 2);
  if (!paint.fill) return {paint.stroke, ToByte((whole - inner) * UINT8_MAX)};
  if (paint.strokeWidth <= 0) return {*paint.fill, ToByte(whole * UINT8_MAX)};
  return {Mixed(paint.stroke, *paint.fill, inner), ToByte(whole * UINT8_MAX)};
}

double DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };
  const Vec2 along = to - from;
  // Two ends can be apart by a length whose square is none.
  const double square = dot(along, along);
  const double share = square == 0 ? 0 : dot(point - from, along) / square;
  return Length(point - from - along * std::clamp(share, 0.0, 1.0));
}

void AddSegment(Bitmap& bitmap, Vec2 from, Vec2 to, double radius) {
  const Box box = BoxAround({from, to});
  const Vec2 margin(radius + 1, radius + 1);
  const Vec2 low = bitmap.Size() / 2 + box.Corner() - margin;
  const Vec2 high = low + box.size + margin * 2;
  for (int y = static_cast<int>(low.y); y < high.y && y < bitmap.height; ++y) {
    for (int x = static_cast<int>(low.x); x < high.x && x < bitmap.width; ++x) {
      const double depth = radius - DistanceToSegment(FromCentre(bitmap, x, y), from, to);
      std::uint8_t& alpha = bitmap.At(x, y).alpha;
      alpha = std::max(alpha, ToByte(Coverage(depth) * UINT8_MAX));
      // Far from the line, the next pixels cannot be on it either.
      if (depth < -2) x += static_cast<int>(-depth) - 2;
    }
  }
}

}  // namespace

Bitmap Rasterize(const RoundedBox& box) {
  const Vec2 half = Vec2(std::abs(box.size.x), std::abs(box.size.y)) / 2;
  const double radius = std::clamp(box.cornerRadius, 0.0, std::min(half.x, half.y));
  // A stroke narrower than none would cover less than nothing.
  Paint paint = box.paint;
  paint.strokeWidth = std::max(paint.strokeWidth, 0.0);
  const double overhang = paint.strokeWidth / 2;
  const Vec2 reach = half + Vec2(overhang, overhang);
  if (!IsFinite(reach) || !std::isfinite(radius) || !CanDraw(reach)) return {};
  Bitmap bitmap = Blank(reach, {});
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      bitmap.At(x, y) = Shade(paint, DepthInside(half, radius, FromCentre(bitmap, x, y)));
    }
  }
  return bitmap;
}

Bitmap Rasterize(const Stroke& stroke) {
  const double radius = std::max(stroke.width, 0.0) / 2;
  Vec2 reach(radius, radius);
  for (const Vec2 point : stroke.points) {
    if (!IsFinite(point)) return {};
    reach = {std::max(reach.x, std::abs(point.x) + radius),
             std::max(reach.y, std::abs(point.y) + radius)};
  }
  if (!std::isfinite(radius) || !CanDraw(reach)) return {};
  Bitmap bitmap = Blank(reach, stroke.color);
  for (std::size_t i = 1; i < stroke.points.size(); ++i) {
    AddSegment(bitmap, stroke.points[i - 1], stroke.points[i], radius);
  }
  return bitmap;
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// An upright rectangle.
struct Box {
  Vec2 Corner() const { return centre - size / 2; }
  bool Contains(Vec2 point) const { return Meets({point, {}}); }
  bool Meets(const Box& other) const {
    return 2 * std::abs(centre.x - other.centre.x) <= std::abs(size.x) + std::abs(other.size.x) &&
           2 * std::abs(centre.y - other.centre.y) <= std::abs(size.y) + std::abs(other.size.y);
  }

  Vec2 centre;
  Vec2 size;
};

// Needs at least one point.
inline Box BoxAround(const std::vector<Vec2>& points) {
  Vec2 low = points.front();
  Vec2 high = low;
  for (const Vec2 point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {(low + high) / 2, high - low};
}

// How something lies in its surroundings: scaled, then turned, then moved.
struct Placement {
  Vec2 ToOuter(Vec2 point) const { return position + Rotated(point * scale, rotation); }
  Vec2 ToInner(Vec2 point) const {
    const Vec2 scaled = Rotated(point - position, -rotation);
    return {scaled.x / scale.x, scaled.y / scale.y};
  }

  // Where something that lies at `inner` in here lies outside.
  Placement Of(const Placement& inner) const {
    const bool mirrored = scale.x * scale.y < 0;
    return {ToOuter(inner.position), rotation + (mirrored ? -inner.rotation : inner.rotation),
            scale * inner.scale, alpha * inner.alpha};
  }

  // An upright box that holds all of `box`.
  Box Around(const Box& box) const {
    const Vec2 size = box.size * scale;
    return {ToOuter(box.centre), rotation == 0 ? size : Vec2(Length(size), Length(size))};
  }

  Vec2 position;
  double rotation = 0;
  Vec2 scale{1, 1};
  double alpha = 1;
};

}  // namespace engine

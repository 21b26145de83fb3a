#pragma once

#include <box2d/b2_body.h>

#include "engine/geometry.h"
#include "engine/physics.h"

// Between the game's pixels and Box2D's metres. Private to the physics.
namespace engine {

inline constexpr double kPixelsPerMetre = 30;

inline float ToMetres(double pixels) { return static_cast<float>(pixels / kPixelsPerMetre); }
inline b2Vec2 ToMetres(Vec2 pixels) { return {ToMetres(pixels.x), ToMetres(pixels.y)}; }
inline Vec2 ToPixels(b2Vec2 metres) { return Vec2(metres.x, metres.y) * kPixelsPerMetre; }

inline Body& OwnerOf(b2Body& body) { return *reinterpret_cast<Body*>(body.GetUserData().pointer); }

}  // namespace engine

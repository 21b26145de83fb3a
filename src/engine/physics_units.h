#pragma once

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/geometry.h"
#include "engine/physics.h"

// Between the game's pixels and Box2D's metres. Private to the physics.
namespace engine {

inline constexpr double kPixelsPerMetre = 30;

// Solving a contact adds and multiplies places, pulls and the speeds that a bounce makes, so none
// of them may come near the largest number in single precision, about the square of this, or two
// bodies that meet end up nowhere.
inline constexpr double kFarthestReach = 1.8e19;

inline bool IsWithinReach(double value) { return std::abs(value) <= kFarthestReach; }

inline float ToMetres(double pixels) { return static_cast<float>(pixels / kPixelsPerMetre); }
inline b2Vec2 ToMetres(Vec2 pixels) { return {ToMetres(pixels.x), ToMetres(pixels.y)}; }
inline Vec2 ToPixels(b2Vec2 metres) { return Vec2(metres.x, metres.y) * kPixelsPerMetre; }

inline Body& OwnerOf(b2Body& body) { return *reinterpret_cast<Body*>(body.GetUserData().pointer); }

}  // namespace engine

/*
 * Gives the plane arithmetic that positions, sizes and turns are worked out with. Angles come in
 * as degrees and pass through Radians on their way to the trigonometry, and Rotated builds its
 * turn from the unit vector Direction gives. Everything works on values, so nothing is shared.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <type_traits>

namespace engine {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

// A point, an offset or a size in content pixels. The y axis grows downward.
struct Vec2 {
  constexpr Vec2() = default;
  // The casts let a caller mix integers and doubles, as in Vec2(320, 1.5), with no narrowing error
  // inside braces.
  constexpr Vec2(Number auto across, Number auto down)
      : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies axis by axis, as a scale does; it is not a dot product.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

  double x = 0;
  double y = 0;
};

constexpr double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The unit vector at an angle in degrees: 0 points right, 90 down.
inline Vec2 Direction(double degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline double Length(Vec2 offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y); }

// Turned clockwise about the origin.
inline Vec2 Rotated(Vec2 point, double degrees) {
  if (degrees == 0) return point;
  const Vec2 turn = Direction(degrees);
  // With y growing downward this turns clockwise: (1, 0) by 90 degrees gives about (0, 1), which
  // is below the origin. Rounding leaves a tiny x, so an exact == may fail.
  return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

struct Color {
  friend constexpr bool operator==(Color, Color) = default;

  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

}  // namespace engine

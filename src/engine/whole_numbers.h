#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

// Whole numbers from doubles that come from outside or from the world, which may be anything. A
// plain cast of one that the type cannot hold is undefined.
namespace engine {

// T's range as doubles, both exact: the lowest value, and the power of two just above the highest.
template <std::integral T>
inline constexpr double kLowestOf = static_cast<double>(std::numeric_limits<T>::min());
template <std::integral T>
inline constexpr double kAboveHighestOf = 2.0 * (std::numeric_limits<T>::max() / 2 + 1);

// The number, if it is whole and T holds it.
template <std::integral T>
std::optional<T> Whole(double number) {
  if (!(number >= kLowestOf<T> && number < kAboveHighestOf<T>) || number != std::trunc(number)) {
    return std::nullopt;
  }
  return static_cast<T>(number);
}

// The number cut toward zero, or the nearer end of T's range beyond it; nothing if it is not one.
template <std::integral T>
std::optional<T> Saturated(double number) {
  if (std::isnan(number)) return std::nullopt;
  if (number <= kLowestOf<T>) return std::numeric_limits<T>::min();
  if (number >= kAboveHighestOf<T>) return std::numeric_limits<T>::max();
  return static_cast<T>(number);
}

// The sum, or the nearer end of T's range beyond it.
template <std::integral T>
T SaturatedSum(T first, T second) {
  constexpr T kLowest = std::numeric_limits<T>::min();
  constexpr T kHighest = std::numeric_limits<T>::max();
  if (second > 0 && first > kHighest - second) return kHighest;
  if (second < 0 && first < kLowest - second) return kLowest;
  return first + second;
}

}  // namespace engine

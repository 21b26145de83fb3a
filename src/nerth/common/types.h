#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace nerth {

using Point = engine::Vec2;
using Size = engine::Vec2;
using Color = engine::Color;
using Ids = std::vector<std::string>;
using Action = std::function<void()>;

template <typename T>
using IdMap = std::map<std::string, T, std::less<>>;

// A loosely typed value, and a table of them.
using Value = nlohmann::json;
using Fields = IdMap<Value>;

// Where the framework keeps whatever is not shown.
inline constexpr Point kHidePos{-12000, -12000};
// Where fresh pictures wait, and where scenes park what is out of play.
inline constexpr Point kParkPos{-1200, -1200};

// Names for the flags of `Position.Set` and `Button.Unlock`.
inline constexpr bool kRelative = true;
inline constexpr bool kSave = true;

// A pair of which either half may be left out.
struct Axes {
  Point Over(Point fallback) const { return {x.value_or(fallback.x), y.value_or(fallback.y)}; }

  std::optional<double> x;
  std::optional<double> y;
};

// A colour of which any part may be left out.
struct PartialColor {
  bool IsComplete() const { return red && green && blue; }
  Color Over(Color fallback) const {
    return {red.value_or(fallback.red), green.value_or(fallback.green),
            blue.value_or(fallback.blue)};
  }

  std::optional<std::uint8_t> red;
  std::optional<std::uint8_t> green;
  std::optional<std::uint8_t> blue;
};

// The entry under a key, or null.
template <typename Map>
auto* Find(Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// The entry is out of the map before it is destroyed, so its destructor may set off anything.
template <typename Map>
void Erase(Map& map, std::string_view key) {
  if (const auto found = map.find(key); found != map.end()) map.extract(found);
}

}  // namespace nerth

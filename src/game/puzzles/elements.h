#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The elements, their recipes and the levels. The tables and their texts live as long as the
// program.

namespace game {

struct Element {
  std::string_view id;
  std::string_view picture;
  std::string_view name;
};

struct ElementsLevel {
  std::string_view final;              // The element to make.
  int etapas = 0;                      // The fewest combinations that make it.
  std::vector<std::string_view> init;  // Owned from the start, in slot order.
};

std::span<const Element> Elements();
const ElementsLevel& ElementsLevelFor(int level);

// What two elements make, in either order.
std::optional<std::string_view> Combine(std::string_view first, std::string_view second);

}  // namespace game

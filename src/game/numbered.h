#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {

// The id or picture of one of several like things, such as "point3".
inline std::string Numbered(std::string_view stem, int number) {
  return fmt::format("{}{}", stem, number);
}

}  // namespace game

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Text from outside the game, such as a path, an option or a line of a script, made safe to show:
// each byte of a control, of a format or other hidden character, or of no UTF-8 character as \xNN,
// and a backslash as \\. Nothing in it then steers a terminal, and each escape reads one way only.
std::string Escaped(std::string_view text);

// The bytes of the first unit that Escaped shows as one: a UTF-8 character, or a byte that begins
// none. Text cut between units is escaped piece by piece as it would be whole.
std::size_t FirstUnitLength(std::string_view text);

// The first `units` units of the text, and "..." if there are more.
std::string Shortened(std::string_view text, std::size_t units);

}  // namespace engine

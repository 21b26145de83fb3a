#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// How wide a piece of text is drawn, in any unit.
using TextMeasure = std::function<int(std::string_view)>;

// Breaks `text` into lines of at most `width` where spaces are, and keeps the breaks that it has.
// Spaces between two words on a line are kept as many as they are, as in a name.
// A word longer than a line, such as a path, fills the line and goes on in the next: after a '/'
// if one ends a part that fits, or else after the last character that fits.
std::string BreakIntoLines(std::string_view text, int width, const TextMeasure& measure);

}  // namespace engine

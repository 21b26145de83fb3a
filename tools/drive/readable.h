#pragma once

#include <string>
#include <string_view>

namespace drive {

// What a message shows of text from the script, which may be anything.

// In quotes, cut after about 40 characters, for a message that is made Readable in the end.
std::string Quote(std::string_view text);
// Escaped as all text from outside is, and cut in the middle if it is long, so that both ends are
// seen.
std::string Readable(std::string_view text);

}  // namespace drive

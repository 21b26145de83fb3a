#pragma once

#include <string>
#include <string_view>

namespace drive {

// What a message shows of text from the script, which may be anything.

// In quotes, cut after about 40 characters, for a message that is made Readable in the end.
std::string Quote(std::string_view text);
// Each byte of a control, of a character that shows nothing or turns the text round, or of no
// UTF-8 character, shown as \xNN; cut in the middle if it is long, so that both ends are seen.
std::string Readable(std::string_view text);

}  // namespace drive

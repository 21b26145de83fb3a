#pragma once

#include <string>
#include <string_view>

namespace drive {

// What a message shows of text from the script, which may be anything. Each byte of a control, of a
// character that shows nothing or turns the text round, or of no UTF-8 character, is shown as \xNN.

// In quotes, cut after about 40 characters.
std::string Quote(std::string_view text);
// Cut in the middle if it is long, so that both its start and its end are seen.
std::string Readable(std::string_view text);

}  // namespace drive

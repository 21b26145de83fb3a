#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nerth/common/types.h"

namespace nerth {

// Takes out of a read save every value that is not of the kind the game writes under its own keys:
// the unlock map, a map of true or false, and the flags, each true or false. The rest can still be
// used. Says what was taken, in a few words, if anything was.
std::optional<std::string> TakeUnreadable(Fields& save, const std::vector<std::string>& flags);

}  // namespace nerth

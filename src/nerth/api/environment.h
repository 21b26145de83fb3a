#pragma once

#include "nerth/common/core.h"

namespace nerth {

// Fills in what the configuration leaves out, detects the device and works out its screen, with a
// log line for each.
void CompleteConfiguration(Core& core);

}  // namespace nerth

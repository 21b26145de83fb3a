#pragma once

#include <string>
#include <string_view>

#include "nerth/common/configuration.h"

namespace nerth::earlier {

// Whether a revision's log writes. `isBuild` has no say.
inline bool IsLogActive(const GameConfiguration& config) {
  return config.simulator || !config.build;
}

// All that the log has been given, markers included, a line each.
struct ConsoleText {
  void Append(std::string_view line) { text.append(line).push_back('\n'); }

  std::string text;
};

}  // namespace nerth::earlier

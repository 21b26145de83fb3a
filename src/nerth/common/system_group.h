#pragma once

#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

class SystemGroup {
 public:
  explicit SystemGroup(Core& core) : core_(core) {}

  void Debug(std::string_view text) { core_.log.Line(text); }

  // Keeps the processor busy, and the whole game waiting, for that long.
  void Sleep(double milliseconds) {
    const double end = core_.engine.device.ProcessorTime() + milliseconds;
    while (core_.engine.device.ProcessorTime() < end) continue;
  }

 protected:
  Core& core_;
};

}  // namespace nerth

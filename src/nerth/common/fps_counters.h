#pragma once

#include <array>
#include <functional>

#include "nerth/common/core.h"

namespace nerth {

// Counts the frames of each second five times over, staggered, so that there is a fresh figure
// five times a second.
class FpsCounters {
 public:
  explicit FpsCounters(Core& core) : core_(core) {}

  void Start();
  // `report` gets the count of each counter whose second ends with this frame.
  void CountFrame(double time, const std::function<void(int frames)>& report);

 private:
  static constexpr std::size_t kUpdateRate = 5;

  struct Counter {
    bool running = false;
    double total = 0;
    double last = 0;
    int count = 0;
  };

  Core& core_;
  std::array<Counter, kUpdateRate> counters_;
};

}  // namespace nerth

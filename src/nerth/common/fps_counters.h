#pragma once

#include <array>

#include "nerth/common/core.h"

namespace nerth {

// Counts the frames of each second five times over, staggered, so that there is a fresh figure
// five times a second.
class FpsCounters {
 public:
  explicit FpsCounters(Core& core) : core_(core) {}

  // The text shows the figures from now on. It must stay for the rest of the run.
  void Start(engine::Text& text);
  void Show(int framesPerSecond);
  // Shows the count, less `uncounted`, of each counter whose second ends with this frame.
  void CountFrame(double time, int uncounted);

 private:
  static constexpr std::size_t kUpdateRate = 5;

  struct Counter {
    bool running = false;
    double total = 0;
    double last = 0;
    int count = 0;
  };

  Core& core_;
  engine::Text* text_ = nullptr;
  std::array<Counter, kUpdateRate> counters_;
};

}  // namespace nerth

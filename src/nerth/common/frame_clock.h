#pragma once

#include "engine/engine.h"

namespace nerth {

// The times of the frames. Made before any other frame listener, it is the first to hear each one.
class FrameClock {
 public:
  explicit FrameClock(engine::Engine& engine)
      : listener_(engine.onFrame.Listen([this](double time) { onInitLoop(time); })) {}

  double Total() const { return total_; }
  double Delay() const { return delay_; }

 private:
  void onInitLoop(double time) {
    delay_ = time - total_;
    total_ = time;
  }

  double total_ = 0;
  double delay_ = 0;
  engine::Subscription listener_;
};

}  // namespace nerth

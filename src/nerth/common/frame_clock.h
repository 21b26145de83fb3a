#pragma once

#include "engine/engine.h"

namespace nerth {

// The time of the latest frame. Made before any other frame listener, it is the first to hear each
// one.
class FrameClock {
 public:
  explicit FrameClock(engine::Engine& engine)
      : listener_(engine.onFrame.Listen([this](double time) { onInitLoop(time); })) {}

  double Total() const { return total_; }

 private:
  void onInitLoop(double time) { total_ = time; }

  double total_ = 0;
  engine::Subscription listener_;
};

// The milliseconds since the frame before, for the modules that give them to `Loop`. Made with the
// state, it hears each frame before the listeners of start-up do.
class FrameDelay {
 public:
  explicit FrameDelay(engine::Engine& engine)
      : listener_(engine.onFrame.Listen([this](double time) { Step(time); })) {}

  double Milliseconds() const { return delay_; }

 private:
  void Step(double time) {
    delay_ = time - last_;
    last_ = time;
  }

  double last_ = 0;
  double delay_ = 0;
  engine::Subscription listener_;
};

}  // namespace nerth

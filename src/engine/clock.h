#pragma once

#include <functional>

#include "engine/signal.h"

namespace engine {

// The game's time in milliseconds, and the timers on it. Timers run between frames, in the order
// of their due times and then of their making. A timer never runs in the call that makes it.
class Clock {
 public:
  double Now() const;
  Subscription After(double milliseconds, std::function<void()> callback);
  Subscription Every(double milliseconds, std::function<void()> callback);
};

// Timers that nobody cancels one by one. Those still pending die with their owner.
class Timers {
 public:
  explicit Timers(Clock& clock);
  void After(double milliseconds, std::function<void()> callback);
  void Every(double milliseconds, std::function<void()> callback);
};

}  // namespace engine

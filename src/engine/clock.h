#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/signal.h"

namespace engine {

// Times in milliseconds that differ by less than this are one moment, apart from rounding.
inline constexpr double kSameMoment = 1e-6;

// The game's time in milliseconds, and the timers on it. Timers run between frames, in the order
// of their due times and then of their making. A timer waits for at least a millisecond.
class Clock {
 public:
  explicit Clock(Console& console) : console_(console) {}

  double Now() const { return now_; }
  Subscription After(double milliseconds, std::function<void()> callback);
  Subscription Every(double milliseconds, std::function<void()> callback);
  std::size_t TimerCount() const;

 private:
  friend class Runner;
  struct Timer;

  Subscription Add(double milliseconds, bool repeats, std::function<void()> callback);
  // Infinity if no timer is pending.
  double NextDue() const;
  void RunNext();

  Console& console_;
  double now_ = 0;
  std::multimap<double, std::weak_ptr<Timer>> queue_;
};

// Timers that nobody cancels one by one. Those still pending die with their owner.
class Timers {
 public:
  explicit Timers(Clock& clock) : clock_(clock) {}

  void After(double milliseconds, std::function<void()> callback);
  void Every(double milliseconds, std::function<void()> callback);

 private:
  void Keep(Subscription timer);

  Clock& clock_;
  std::vector<Subscription> timers_;
};

}  // namespace engine

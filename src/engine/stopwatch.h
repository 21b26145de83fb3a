#pragma once

#include <algorithm>

namespace engine {

// Turns the machine's time into the game's, both in milliseconds, leaving out the stalls.
class Stopwatch {
 public:
  // The most that the game's time moves from one look to the next.
  static constexpr double kLongestStep = 100;

  explicit Stopwatch(double machineTime) : lastLook_(machineTime) {}

  double Look(double machineTime) {
    time_ += std::min(machineTime - lastLook_, kLongestStep);
    SkipTo(machineTime);
    return time_;
  }
  // The time since the last look does not count.
  void SkipTo(double machineTime) { lastLook_ = machineTime; }

 private:
  double lastLook_;
  double time_ = 0;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace engine {

// So many beats a second, counted from time zero, so that two cadences of one rate keep in step.
class Cadence {
 public:
  Cadence(double rate, double now) : rate_(rate) { MovePast(now); }

  double NextDue() const { return beat_ * 1000 / rate_; }
  // Skips the beats that were missed.
  void MovePast(double now) {
    beat_ = std::max(beat_, std::floor((now + kSameMoment) * rate_ / 1000)) + 1;
  }

 private:
  double rate_;
  double beat_ = 0;
};

}  // namespace engine

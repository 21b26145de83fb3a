#pragma once

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace bench {

// In milliseconds. Processor time is that of all the process's threads.
inline double ProcessorTime() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

inline double WallTime() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

class LapTimer {
 public:
  explicit LapTimer(double (*clock)()) : clock_(clock), last_(clock()) {}

  // The time since the last lap, or since the timer was made.
  double Lap() {
    const double now = clock_();
    return now - std::exchange(last_, now);
  }

 private:
  double (*clock_)();
  double last_;
};

// Prints the percentage of one processor that was used since it was made, and the most MiB that
// the process has ever held.
class CostMeter {
 public:
  void Print() {
    constexpr double kKibPerMib = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%f %f ", 100 * processor_.Lap() / wall_.Lap(),
                static_cast<double>(usage.ru_maxrss) / kKibPerMib);
  }

 private:
  LapTimer processor_{ProcessorTime};
  LapTimer wall_{WallTime};
};

}  // namespace bench

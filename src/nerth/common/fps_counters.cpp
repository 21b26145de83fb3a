#include "nerth/common/fps_counters.h"

namespace nerth {
namespace {

constexpr double kSecond = 1000;

}  // namespace

void FpsCounters::Start() {
  double delay = 0;
  for (Counter& counter : counters_) {
    core_.timers.After(delay, [&counter, delay] {
      counter.total = delay;
      counter.running = true;
    });
    delay += kSecond / kUpdateRate;
  }
}

void FpsCounters::CountFrame(double time, const std::function<void(int frames)>& report) {
  for (Counter& counter : counters_) {
    if (!counter.running) continue;
    counter.total += time - std::exchange(counter.last, time);
    ++counter.count;
    if (counter.total > kSecond) {
      counter.total -= kSecond;
      report(std::exchange(counter.count, 0));
    }
  }
}

}  // namespace nerth

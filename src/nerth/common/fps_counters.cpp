/*
 * Keeps five overlapping one-second frame counts, set apart by timers and head starts, and writes
 * a finished count to the text if it is above zero.
 */
#include "nerth/common/fps_counters.h"

namespace nerth {
namespace {

constexpr double kSecond = 1000;

}  // namespace

void FpsCounters::Start(engine::Text& text) {
  text_ = &text;
  Show(-1);
  double delay = 0;
  for (Counter& counter : counters_) {
    core_.timers.After(delay, [&counter, delay] {
      counter.total = delay;
      counter.running = true;
    });
    delay += kSecond / kUpdateRate;
  }
}

void FpsCounters::Show(int framesPerSecond) {
  if (text_) text_->text = fmt::format("{}/30 fps", framesPerSecond);
}

void FpsCounters::CountFrame(double time, int uncounted) {
  for (Counter& counter : counters_) {
    if (!counter.running) continue;
    // As last begins at 0, the first frame adds the whole clock time, so a head start of 200 ends
    // that counter's seconds 200 ms before the first counter's.
    counter.total += time - std::exchange(counter.last, time);
    ++counter.count;
    if (counter.total > kSecond) {
      // Keeps the excess, so 1016 leaves 16 for the next second.
      counter.total -= kSecond;
      const int frames = std::exchange(counter.count, 0) - uncounted;
      if (frames > 0) Show(frames);
    }
  }
}

}  // namespace nerth

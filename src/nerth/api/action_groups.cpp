/*
 * Counts fades and waits down a frame at a time: a fade adds a fixed share of alpha on each step,
 * and a wait calls its function when its count runs out. Both keep their entries in a table, and
 * the result of a step tells whether its entry goes on.
 */
#include "nerth/api/action_groups.h"

#include <algorithm>
#include <limits>
#include <set>

#include "nerth/common/strings.h"

namespace nerth {

void TransitionGroup::Alpha(std::string_view id, double target, double time, Action done) {
  if (!CanFade(id)) return;
  Countdown countdown(time, std::move(done));
  // Worked out once, at the start: from 0.25 to 1 in 30 frames it is 0.025 each.
  const double step = (target - *alpha_.Get(id)) / countdown.FramesLeft();
  table_.Put(std::string(id), {step, std::move(countdown)});
}

void TransitionGroup::Cancel(std::string_view id, std::string_view property) {
  if (LowerCase(property) == "alpha") CancelAll(id);
}

void TransitionGroup::CancelAll(std::string_view id) {
  if (state_.core.objects.contains(id)) table_.Drop(id);
}

bool TransitionGroup::CanFade(std::string_view id) const {
  return state_.core.objects.contains(id) || state_.texts.contains(id);
}

void TransitionGroup::onTransition() {
  table_.Step([this](const std::string& id, TransitionEntry& fade) {
    // CanFade comes first, as the target may have been removed during its fade and then has no
    // alpha to read.
    return CanFade(id) && fade.countdown.Step([&] { alpha_.Set(id, *alpha_.Get(id) + fade.step); });
  });
}

TimerKey WaitGroup::FreeKey() {
  std::set<int> used;
  for (const TimerKey& key : table_.Keys()) {
    if (const int* number = std::get_if<int>(&key)) used.insert(*number);
  }
  // Keys 2 and 7 give 8; with only negative numbers in use the result is 1.
  const int highest = used.empty() ? 0 : std::max(*used.rbegin(), 0);
  if (highest < std::numeric_limits<int>::max()) return highest + 1;
  // A scene took the last number there is, so the first that it left free will do.
  int free = 1;
  while (used.contains(free)) ++free;
  return free;
}

void WaitGroup::Add(TimerKey key, double time, Action function, int times) {
  const int frames = FramesIn(time);
  table_.Put(std::move(key), {frames, frames, std::move(function), std::max(times, 1)});
}

void WaitGroup::Step() {
  table_.Step([](const TimerKey&, WaitEntry& wait) {
    // A wait of 3 frames makes its first call on the fourth step. The count then goes back to 3
    // and loses 1 in that same step, so repeats come every 3 steps.
    const bool isDue = wait.count <= 0 && wait.callsLeft > 0;
    if (isDue) {
      --wait.callsLeft;
      wait.count = wait.originalCount;
    }
    --wait.count;
    if (isDue && wait.function) wait.function();
    return wait.callsLeft > 0;
  });
}

}  // namespace nerth

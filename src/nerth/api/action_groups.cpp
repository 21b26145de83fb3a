#include "nerth/api/action_groups.h"

#include <algorithm>

#include "nerth/common/strings.h"

namespace nerth {

void TransitionGroup::Alpha(std::string_view id, double target, double time, Action done) {
  if (!CanFade(id)) return;
  Countdown countdown(time, std::move(done));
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
    return CanFade(id) && fade.countdown.Step([&] { alpha_.Set(id, *alpha_.Get(id) + fade.step); });
  });
}

TimerKey WaitGroup::FreeKey() {
  int highest = 0;
  for (const TimerKey& key : table_.Keys()) {
    if (const int* number = std::get_if<int>(&key)) highest = std::max(highest, *number);
  }
  return highest + 1;
}

void WaitGroup::Add(TimerKey key, double time, Action function, int times) {
  const int frames = FramesIn(time);
  table_.Put(std::move(key), {frames, frames, std::move(function), std::max(times, 1)});
}

void WaitGroup::Step() {
  table_.Step([](const TimerKey&, WaitEntry& wait) {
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

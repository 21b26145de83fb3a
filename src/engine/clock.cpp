/*
 * Keeps timers in a queue sorted by due time, from which RunNext takes the earliest. The queue
 * holds them weakly: the Subscription owns the timer, and dropping it cancels the timer, whose
 * entry stays until its turn comes. Timers collects subscriptions for an owner.
 */
#include "engine/clock.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// A chain of timers with no delay would otherwise hold time still.
constexpr double kShortestDelay = 1;

}  // namespace

struct Clock::Timer : Subscription::Slot {
  std::function<void()> callback;
  double delay;
  bool repeats;
};

Subscription Clock::After(double milliseconds, std::function<void()> callback) {
  return Add(milliseconds, false, std::move(callback));
}

Subscription Clock::Every(double milliseconds, std::function<void()> callback) {
  return Add(milliseconds, true, std::move(callback));
}

std::size_t Clock::TimerCount() const {
  return std::ranges::count_if(queue_, [](const auto& entry) { return !entry.second.expired(); });
}

Subscription Clock::Add(double milliseconds, bool repeats, std::function<void()> callback) {
  const double delay = std::max(kShortestDelay, milliseconds);
  auto timer = std::make_shared<Timer>(Timer{{}, std::move(callback), delay, repeats});
  queue_.emplace(now_ + delay, timer);
  return Subscription(std::move(timer));
}

double Clock::NextDue() const {
  return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.begin()->first;
}

void Clock::RunNext() {
  // The queue must not be empty here. The locked pointer keeps the timer alive even if its
  // callback drops the subscription.
  const auto entry = queue_.extract(queue_.begin());
  const auto timer = entry.mapped().lock();
  if (!timer || !timer->active) return;

  if (timer->repeats) {
    // Turns that a stall has swallowed are not made up for.
    const double next = entry.key() + timer->delay;
    // Due at 100 with a delay of 50 but run at 230, it comes next at 280, not 150. It is queued
    // before the call, so timers made in the callback for the same moment run after it.
    queue_.emplace(next > now_ ? next : now_ + timer->delay, timer);
    CallGuarded(console_, timer->callback);
  } else {
    timer->active = false;
    CallGuarded(console_, std::exchange(timer->callback, nullptr));
  }
}

void Timers::After(double milliseconds, std::function<void()> callback) {
  Keep(clock_.After(milliseconds, std::move(callback)));
}

void Timers::Every(double milliseconds, std::function<void()> callback) {
  Keep(clock_.Every(milliseconds, std::move(callback)));
}

void Timers::Keep(Subscription timer) {
  // Ended timers are cleared out only when the vector is full, just before it would have to grow.
  if (timers_.size() == timers_.capacity()) {
    std::erase_if(timers_, [](const Subscription& kept) { return !kept.IsActive(); });
  }
  timers_.push_back(std::move(timer));
}

}  // namespace engine

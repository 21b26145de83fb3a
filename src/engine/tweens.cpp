/*
 * Moves each running tween on by the game's clock and drops those that are finished or cancelled.
 * The list holds them weakly: the subscription that Start returns keeps a tween alive.
 */
#include "engine/tweens.h"

#include <cmath>
#include <utility>

namespace engine {

struct Tweens::Tween : Subscription::Slot {
  double start;
  double length;
  std::function<void(double)> step;
  std::function<void()> done;
};

Subscription Tweens::Start(double milliseconds, std::function<void(double)> step,
                           std::function<void()> done) {
  auto tween = std::make_shared<Tween>(
      Tween{{}, clock_.Now(), milliseconds, std::move(step), std::move(done)});
  tweens_.push_back(tween);
  return Subscription(std::move(tween));
}

void Tweens::Fade(Node& node, double alpha, double milliseconds) {
  // Start takes the node's present alpha before the assignment drops the old fade, so a new fade
  // carries on from there.
  node.fade_ = Start(milliseconds, [&node, from = node.alpha, alpha](double progress) {
    node.alpha = std::lerp(from, alpha, progress);
  });
}

void Tweens::Advance() {
  // NOLINTNEXTLINE(modernize-loop-convert): a step may start another tween.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    const auto tween = tweens_[i].lock();
    if (tween && tween->active) Advance(*tween);
  }
  // Only after the loop, whose indexes must hold while steps add tweens.
  std::erase_if(tweens_, [](const std::weak_ptr<Tween>& weak) {
    const auto tween = weak.lock();
    return !tween || !tween->active;
  });
}

void Tweens::Advance(Tween& tween) {
  const double elapsed = clock_.Now() - tween.start;
  // A length that is no number ends at once.
  const bool last = !(elapsed + kSameMoment < tween.length);
  // With a length of 200, 50 milliseconds give 0.25.
  CallGuarded(console_, tween.step, last ? 1 : elapsed / tween.length);
  if (!last || !tween.active) return;

  // Cleared first, so that the subscription already reads as inactive within `done`.
  tween.active = false;
  if (tween.done) CallGuarded(console_, std::exchange(tween.done, nullptr));
}

}  // namespace engine

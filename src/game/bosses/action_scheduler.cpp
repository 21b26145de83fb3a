/*
 * Carries a boss frame by frame from rest to a weighted choice, through the action's frames and
 * back to rest.
 */
#include "game/bosses/action_scheduler.h"

#include <utility>

namespace game {
namespace {

constexpr int kRestFrames = 15;

}  // namespace

void ActionScheduler::Step(Performer& boss, nerth::RandomGroup& random, bool interrupted) {
  if (!action_ && actionTime_-- <= 0) Choose(boss.Actions(), random);
  if (!action_) return;

  if (stopTime_ <= 0 || interrupted) {
    action_.reset();
    animated_ = false;
    boss.CloseAction();
    return;
  }
  if (!std::exchange(animated_, true) && action_->begin) action_->begin();
  if (action_->step) action_->step();
  --stopTime_;
}

void ActionScheduler::Choose(const std::vector<BossAction>& actions, nerth::RandomGroup& random) {
  std::vector<const BossAction*> weighted;
  // An action of weight 3 goes in three times and one of weight 0 not at all, so some weight must
  // be above zero.
  for (const BossAction& action : actions) weighted.insert(weighted.end(), action.weight, &action);
  action_ = *random.Choose(weighted).value();
  // Counts down only once the action has closed.
  actionTime_ = kRestFrames;
  stopTime_ = random.Rand(action_->frames);
}

}  // namespace game

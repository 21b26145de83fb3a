#pragma once

#include <optional>
#include <vector>

#include "game/scene.h"

namespace game {

// The frames of an action that has no length of its own.
inline constexpr nerth::Range kShortSpell{15, 60};

// One thing that a boss can do. Either function may be left out.
struct BossAction {
  int weight = 0;
  nerth::Range frames{60, 60};
  nerth::Action begin;  // In the first frame, before `step`.
  nerth::Action step;   // In every frame.
};

// Lets a boss rest, pick one of its actions by weight, carry it out, and rest again.
class ActionScheduler {
 public:
  class Performer {
   public:
    virtual ~Performer() = default;

    // Asked anew for each choice.
    virtual std::vector<BossAction> Actions() = 0;
    virtual void CloseAction() = 0;
  };

  // One frame. While `interrupted`, an action closes in place of running.
  void Step(Performer& boss, nerth::RandomGroup& random, bool interrupted);

 private:
  void Choose(const std::vector<BossAction>& actions, nerth::RandomGroup& random);

  std::optional<BossAction> action_;
  int actionTime_ = 45;  // Frames of rest left; the first rest lets the player get ready.
  int stopTime_ = 0;     // Frames of the action left.
  bool animated_ = false;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>

#include "nerth/api/appearance_groups.h"
#include "nerth/api/framework_state.h"
#include "nerth/common/action_table.h"
#include "nerth/common/full_groups.h"
#include "nerth/common/repeat_timers.h"

// Moves, fades and waits take their times in milliseconds and count them in frames. They belong to
// the current scene, stand still while it is away, and are dropped when it is entered again. Their
// functions run unprotected, and may start and cancel actions, remove objects and switch scenes.

namespace nerth {

// Moves go on while the game is paused.
class MoveGroup : public MoveOperations {
 public:
  using MoveOperations::MoveOperations;

  void Stop(std::string_view id) { moves_.SetPaused(id, true); }
  void Play(std::string_view id) { moves_.SetPaused(id, false); }
  void Cancel(std::string_view id) { moves_.Cancel(id); }
};

// Fades objects and texts, also while the game is paused. Only an object's can be cancelled.
class TransitionGroup {
 public:
  TransitionGroup(FrameworkState& state, AlphaGroup& alpha)
      : state_(state), alpha_(alpha), table_(state.core.scenes) {}

  void Alpha(std::string_view id, double target, double time = kDefaultActionTime,
             Action done = {});
  void Cancel(std::string_view id, std::string_view property);
  void CancelAll(std::string_view id);

 private:
  friend class Listeners;
  friend class SceneSwitch;

  struct TransitionEntry {
    double step;
    Countdown countdown;
  };

  bool CanFade(std::string_view id) const;
  void onTransition();

  FrameworkState& state_;
  AlphaGroup& alpha_;
  ActionTable<std::string, TransitionEntry> table_;
};

// Waiting calls stand still while the game is paused. A key replaces the call that has it.
class WaitGroup {
 public:
  explicit WaitGroup(const Scenes& scenes) : table_(scenes) {}

  void Time(double time, Action function) { Add(FreeKey(), time, std::move(function), 1); }
  void Time(TimerKey key, double time, Action function) {
    Add(std::move(key), time, std::move(function), 1);
  }
  void Cancel(const TimerKey& key) { table_.Drop(key); }

 private:
  friend class Listeners;
  friend class RegisterGroup;
  friend class SceneSwitch;

  struct WaitEntry {
    int count;
    int originalCount;
    Action function;
    int callsLeft;
  };

  TimerKey FreeKey();
  void Add(TimerKey key, double time, Action function, int times);
  void Step();

  ActionTable<TimerKey, WaitEntry> table_;
};

class RegisterGroup : public RepeatTimers {
 public:
  RegisterGroup(Core& core, WaitGroup& waits) : RepeatTimers(core), waits_(waits) {}

  // A waiting call that is made `times` times.
  void Loop(double time, Action function, int times = 1) {
    Loop(waits_.FreeKey(), time, std::move(function), times);
  }
  void Loop(TimerKey key, double time, Action function, int times = 1) {
    waits_.Add(std::move(key), time, std::move(function), times);
  }

 private:
  WaitGroup& waits_;
};

}  // namespace nerth

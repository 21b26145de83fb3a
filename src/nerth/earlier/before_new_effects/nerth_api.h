#pragma once

#include <string>
#include <string_view>

#include "nerth/common/earlier/plain_module.h"
#include "nerth/earlier/before_new_effects/game_group.h"

namespace nerth::earlier::before_new_effects {

using SceneEvent = PhysicsScene;

class EffectGroup {
 public:
  explicit EffectGroup(FrameworkState& state) : state_(state) {}

  // The copy shows its first frame, and stays in use until the next switch.
  void Create(std::string_view name, const SharedPoint& position) {
    if (const ObjectRecord* copy = ShowEffectCopy(state_, name, position)) {
      state_.animations.Set(copy->id, kDefaultAnimation);
    }
  }

 private:
  FrameworkState& state_;
};

// Also stops the animations of the scene being left, and starts the target's.
class SceneSwitch : public PlainBodySwitch {
 public:
  explicit SceneSwitch(FrameworkState& state)
      : PlainBodySwitch(state, state.contacts), animations_(state.animations) {}

 private:
  void OnObjectsSwapped(const std::string& target) override {
    animations_.StopAndRewind(core_.scenes.current);
    animations_.Enable(target);
  }

  Animations& animations_;
};

// The framework as it was before effects played: animations already go by frames, but only those
// of the current scene.
class NerthAPI : public PlainModule<FrameworkState> {
 public:
  using PlainModule::PlainModule;

  ObjectGroup Object{state_};
  EffectGroup Effect{state_};
  PlainSceneGroup<SceneEvent, SceneSwitch> Scene{state_};
  // It holds the engine listeners, which must be the first things to go.
  GameGroup Game{state_, Ranking, Object};
};

}  // namespace nerth::earlier::before_new_effects

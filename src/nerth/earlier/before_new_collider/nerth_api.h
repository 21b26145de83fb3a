#pragma once

#include <string>

#include "nerth/common/earlier/plain_module.h"
#include "nerth/common/earlier/plain_switch.h"
#include "nerth/earlier/before_new_collider/game_group.h"

namespace nerth::earlier::before_new_collider {

// No scene is up while it runs. The knob stays where it is.
class SceneSwitch : public PlainSwitch {
 public:
  explicit SceneSwitch(FrameworkState& state) : PlainSwitch(state), collider_(state.collider) {}

 private:
  void OnBegin() override { collider_.isLoad = false; }
  void OnEnd(const std::string& /*target*/) override { collider_.isLoad = true; }

  BoxCollider& collider_;
};

// The framework as it was before it had a physics world: objects meet when a move lays one box over
// another.
class NerthAPI : public PlainModule<FrameworkState> {
 public:
  using PlainModule::PlainModule;

  ObjectGroup Object{state_};
  TimedEffectGroup Effect{state_, state_.animations};
  PlainSceneGroup<SceneEvent, SceneSwitch> Scene{state_};
  // It holds the engine listeners, which must be the first things to go.
  GameGroup Game{state_, Ranking, Object};
};

}  // namespace nerth::earlier::before_new_collider

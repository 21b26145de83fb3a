#pragma once

#include "nerth/common/earlier/plain_module.h"
#include "nerth/earlier/before_new_animation/game_group.h"

namespace nerth::earlier::before_new_animation {

using SceneEvent = PhysicsScene;

// The framework as it was before animations went by frames: they run on chains of timers, which a
// switch neither stops nor starts. No picture is ever restacked.
class NerthAPI : public PlainModule<FrameworkState> {
 public:
  using PlainModule::PlainModule;

  ObjectGroup Object{state_};
  TimedEffectGroup Effect{state_, state_.animations};
  PlainSceneGroup<SceneEvent, PlainBodySwitch> Scene{state_, state_.contacts};
  // It holds the engine listeners, which must be the first things to go.
  GameGroup Game{state_, Ranking, Object};
};

}  // namespace nerth::earlier::before_new_animation

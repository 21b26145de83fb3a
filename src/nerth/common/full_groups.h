#pragma once

#include <string_view>

#include "nerth/common/full_state.h"
#include "nerth/common/system_group.h"

// The groups that are little more than a door to one block of a `FullState`.
namespace nerth {

// Has no operations.
class TableGroup {};

class SoundGroup : public SoundControls {
 public:
  using SoundControls::SoundControls;

  // Does nothing until the scenes are loaded.
  void Play(const SoundPlayRequest& request) {
    if (core_.config.finishLoadScenes) sounds_.Play(request);
  }
};

class BulletGroup {
 public:
  explicit BulletGroup(Bullets& bullets) : bullets_(bullets) {}

  // `Collider` hears of each hit as "finish".
  void Shoot(const Shot& shot) { bullets_.Shoot(shot); }

 private:
  Bullets& bullets_;
};

class AnimationGroup {
 public:
  explicit AnimationGroup(Animations& animations) : animations_(animations) {}

  void New(std::string_view id, const AnimationDefinitions& definitions, bool isEffect = false) {
    animations_.Define(id, definitions, isEffect);
  }
  void Set(std::string_view id, std::string_view name) { animations_.Set(id, name); }

 private:
  Animations& animations_;
};

class MoveOperations {
 public:
  explicit MoveOperations(Moves& moves) : moves_(moves) {}

  void Position(std::string_view id, Point target, double time = kDefaultActionTime,
                Action done = {}) {
    moves_.Start(id, target, time, std::move(done));
  }

 protected:
  Moves& moves_;
};

class FullSystemGroup : public SystemGroup {
 public:
  using SystemGroup::SystemGroup;

  void Exit() { core_.engine.Exit(0); }
};

}  // namespace nerth

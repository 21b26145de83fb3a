#pragma once

#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/random_group.h"
#include "nerth/common/system_group.h"

// The groups that are little more than a door to one service.

namespace nerth {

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

class AlertGroup {
 public:
  explicit AlertGroup(Core& core) : core_(core) {}

  // Does nothing during start-up.
  void Show(std::string_view text) {
    if (core_.config.finish) core_.engine.device.ShowAlert(*core_.config.name, text, "OK");
  }

 private:
  Core& core_;
};

class DeviceGroup : public SystemGroup {
 public:
  using SystemGroup::SystemGroup;

  void Exit() { core_.engine.Exit(0); }
  // Does nothing during start-up.
  void Vibrate() {
    if (core_.config.finish) core_.engine.device.Vibrate();
  }
};

class ChanceGroup : public RandomGroup {
 public:
  using RandomGroup::RandomGroup;

  bool Percent(double chance) { return Rand({1, 100}) <= chance; }
};

}  // namespace nerth

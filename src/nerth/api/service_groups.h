#pragma once

#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/full_groups.h"
#include "nerth/common/random_group.h"

// The groups that are little more than a door to one service.

namespace nerth {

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

class DeviceGroup : public FullSystemGroup {
 public:
  using FullSystemGroup::FullSystemGroup;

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

#pragma once

#include <functional>
#include <string>

#include "nerth/common/button_locks.h"
#include "nerth/common/button_touches.h"
#include "nerth/common/core.h"
#include "nerth/common/effect_pool.h"
#include "nerth/common/fps_counters.h"
#include "nerth/common/frame_clock.h"
#include "nerth/common/object_touches.h"
#include "nerth/common/settings.h"
#include "nerth/common/sounds.h"
#include "nerth/common/tilt.h"

namespace nerth {

// The state that every framework module has. A module derives its own from it.
struct ModuleState {
  // The log, the placement and the callback record are only kept here, so they may be members of
  // the derived state.
  ModuleState(engine::Engine& engine, Log& log, Placement& placement,
              const CallbackRecord& callbacks, std::function<std::string()> settingsFile)
      : core{engine, config, log, placement, callbacks},
        time(engine),
        settings(core, std::move(settingsFile)) {}

  GameConfiguration config;
  Core core;
  FrameClock time;
  SettingsDatabase settings;
  Sounds sounds{core};
  ButtonLocks locks{core, settings};
  ButtonTouches buttonTouches{core, sounds};
  ObjectTouches objectTouches{core};
  Tilt tilt{core};
  EffectPool effects{core};
  FpsCounters fps{core};
};

}  // namespace nerth

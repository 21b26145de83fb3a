#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "nerth/api/loading_lists.h"
#include "nerth/common/animations.h"
#include "nerth/common/bars.h"
#include "nerth/common/bodies.h"
#include "nerth/common/bullets.h"
#include "nerth/common/button_locks.h"
#include "nerth/common/button_touches.h"
#include "nerth/common/contacts.h"
#include "nerth/common/core.h"
#include "nerth/common/effect_pool.h"
#include "nerth/common/fps_counters.h"
#include "nerth/common/frame_clock.h"
#include "nerth/common/lines.h"
#include "nerth/common/marked_log.h"
#include "nerth/common/moves.h"
#include "nerth/common/object_touches.h"
#include "nerth/common/scene_request.h"
#include "nerth/common/settings.h"
#include "nerth/common/sounds.h"
#include "nerth/common/texts.h"
#include "nerth/common/tilt.h"

namespace nerth {

// The table that all scenes share. A game derives its own from it, and owns it.
struct GlobalTable {
  // Called once, in this order, when the first scene has been entered.
  Action Initialize;
  Action Start;
};

// What two or more operation groups work on. It owns everything that scenes refer to by id.
struct FrameworkState {
  FrameworkState(engine::Engine& engine, GlobalTable& table, const std::string& label)
      : global(table),
        log(engine, config, label,
            [this] { return !config.isBuild && (config.simulator || !config.build); }),
        core{engine, config, log, placement},
        time(engine),
        settings(core, [this, label] { return config.name.value_or("Generic") + "." + label; }) {}

  bool NamesObjectOrLine(std::string_view id) const {
    return core.objects.contains(id) || lines.contains(id);
  }
  bool NamesObjectLineOrText(std::string_view id) const {
    return NamesObjectOrLine(id) || texts.contains(id);
  }

  GlobalTable& global;
  GameConfiguration config;
  MarkedLog log;
  Placement placement;
  Core core;
  FrameClock time;
  double gameTime = 0;
  SettingsDatabase settings;

  IdMap<ImageRecord> images;
  LoadingLists loading;
  Texts texts;
  Lines lines;
  Bars bars;

  Sounds sounds{core};
  ButtonLocks locks{core, settings};
  ButtonTouches buttonTouches{core, sounds};
  ObjectTouches objectTouches{core};
  Tilt tilt{core};
  Bodies bodies{core};
  Contacts contacts{core};
  Bullets bullets{core};
  EffectPool effects{core};
  Animations animations{core, effects};
  Moves moves{core};
  SceneFade fade{core};
  std::unique_ptr<engine::Text> loadingInfo;
  FpsCounters fps{core};
};

}  // namespace nerth

#pragma once

#include <string>
#include <string_view>

#include "nerth/common/animations.h"
#include "nerth/common/bars.h"
#include "nerth/common/bodies.h"
#include "nerth/common/bullets.h"
#include "nerth/common/contacts.h"
#include "nerth/common/lines.h"
#include "nerth/common/module_state.h"
#include "nerth/common/moves.h"
#include "nerth/common/probes.h"
#include "nerth/common/scene_request.h"
#include "nerth/common/texts.h"

// "Full" is what the current framework and the revision before it have in common.
namespace nerth {

// The size of an image that covers the whole screen.
inline constexpr std::string_view FULLSCREEN = "MOD:FULLSCREEN";

// The state of a module whose scenes have more than objects: texts, lines, bars, bullets, moves and
// fades between them. Each game has a save file of its own.
struct FullState : ModuleState {
  FullState(engine::Engine& engine, Log& log, Placement& placement, const std::string& label)
      : ModuleState(engine, log, placement, probes,
                    [this, label] { return config.name.value_or("Generic") + "." + label; }) {}

  bool NamesObjectOrLine(std::string_view id) const {
    return core.objects.contains(id) || lines.contains(id);
  }
  bool NamesObjectLineOrText(std::string_view id) const {
    return NamesObjectOrLine(id) || texts.contains(id);
  }

  ProbeRecord probes{core.scenes};
  FrameDelay delay{core.engine};
  Texts texts;
  Lines lines;
  Bars bars;
  Bodies bodies{core};
  Contacts contacts{core};
  Bullets bullets{core};
  Animations animations{core, effects};
  Moves moves{core};
  SceneFade fade{core};
};

}  // namespace nerth

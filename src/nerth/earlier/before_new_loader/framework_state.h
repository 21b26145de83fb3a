/*
 * Holds the state shared by this framework's groups, with its own log, placement and picture
 * factory. The log also keeps a copy of its text, the factory refuses ids that lines already use,
 * and objects are listed by scene for moves of a whole scene. The overlays live here too, so that
 * start-up and scene changes reach the same ones.
 */
#pragma once

#include <string>
#include <string_view>

#include "nerth/common/earlier/console_text.h"
#include "nerth/common/earlier/picture_factory.h"
#include "nerth/common/earlier/start_up.h"
#include "nerth/common/earlier/turning_placement.h"
#include "nerth/common/full_state.h"
#include "nerth/common/marked_log.h"
#include "nerth/earlier/before_new_loader/developer_overlays.h"

namespace nerth::earlier::before_new_loader {

// The marked log, with a copy of all that it writes.
class KeptLog : public MarkedLog {
 public:
  // The configuration is captured by reference, so a later change to it counts at the next check.
  KeptLog(engine::Engine& engine, const GameConfiguration& config)
      : MarkedLog(engine, config, kLabel, [&config] { return IsLogActive(config); }) {}

  void Write(std::string_view text, std::string_view mode) override {
    MarkedLog::Write(text, mode);
    // The copy follows the log's own switch: text written while it is inactive is not kept.
    if (IsActive()) consoleText.Append(text);
  }

  ConsoleText consoleText;
};

// Refuses the ids of lines too.
class LineAwareFactory : public PictureFactory {
 public:
  explicit LineAwareFactory(FullState& state) : PictureFactory(state.core), state_(state) {}

  bool IsIdTaken(std::string_view id) const override { return state_.NamesObjectOrLine(id); }

 private:
  FullState& state_;
};

struct FrameworkState : FullState {
  // The base receives `log` and `placement` before they are built, so it may only store the
  // references.
  explicit FrameworkState(engine::Engine& engine)
      : FullState(engine, log, placement, kLabel), log(engine, config) {
    StartPhysics(engine.physics);
  }

  // Lists an object under its scene, for `Position.SetForAll`.
  void CacheObject(const std::string& id, const std::string& scene) {
    // Effect copies are left out, so a move of all objects in a scene doesn't reach them.
    if (scene != kEffectsScene) cachedObjects[scene].push_back(id);
  }

  KeptLog log;
  TurningPlacement placement;
  LineAwareFactory factory{*this};
  IdMap<Ids> cachedObjects;  // By scene.
  IdMap<double> textSizes;   // Only recorded.
  DeveloperOverlays overlays{*this};
};

}  // namespace nerth::earlier::before_new_loader

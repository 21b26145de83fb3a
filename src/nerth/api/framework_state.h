#pragma once

#include <memory>
#include <string>

#include "nerth/api/loading_lists.h"
#include "nerth/api/scene_event.h"
#include "nerth/common/full_state.h"
#include "nerth/common/marked_log.h"

namespace nerth {

// The table that all scenes share. A game derives its own from it, and owns it.
struct GlobalTable {
  // Called once, in this order, when the first scene has been entered.
  Action Initialize;
  Action Start;
};

// What two or more operation groups work on. It owns everything that scenes refer to by id.
struct FrameworkState : FullState {
  FrameworkState(engine::Engine& engine, GlobalTable& table, const std::string& label)
      : FullState(engine, log, placement, label), global(table), log(engine, config, label, [this] {
          return !config.isBuild && (config.simulator || !config.build);
        }) {}

  GlobalTable& global;
  MarkedLog log;
  Placement placement;
  double gameTime = 0;
  IdMap<ImageRecord> images;
  LoadingLists loading;
  std::unique_ptr<engine::Text> loadingInfo;
};

}  // namespace nerth

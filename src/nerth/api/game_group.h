#pragma once

#include "nerth/api/framework_state.h"
#include "nerth/api/loader.h"
#include "nerth/common/game_queries.h"

namespace nerth {

class GameGroup : public Loader, public PresetGameQueries {
 public:
  GameGroup(NerthAPI& nerth, FrameworkState& state)
      : Loader(nerth, state), PresetGameQueries(state.core), state_(state) {}

  // The time of the last frame, in milliseconds.
  double GetTime() const { return state_.gameTime; }

 private:
  FrameworkState& state_;
};

}  // namespace nerth

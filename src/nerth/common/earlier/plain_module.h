#pragma once

#include <string_view>

#include "nerth/common/achievements_group.h"
#include "nerth/common/button_maker.h"
#include "nerth/common/earlier/plain_groups.h"
#include "nerth/common/earlier/ranking_group.h"
#include "nerth/common/repeat_timers.h"
#include "nerth/common/system_group.h"

namespace nerth::earlier {

// A module with the groups that the three oldest revisions have alike. Each adds its own `Object`,
// `Effect`, `Scene` and `Game`. The engine must outlive it, and nothing happens until `Game.Init`.
template <typename FrameworkState>
class PlainModule {
 public:
  explicit PlainModule(engine::Engine& engine) : state_(engine) { AnnounceModule(state_.core, ""); }
  PlainModule(const PlainModule&) = delete;
  PlainModule& operator=(const PlainModule&) = delete;

  // Writes a line of the debug log, or an empty one for the text "blank".
  void debug(std::string_view text) { state_.log.Line(text); }

  // For tools and tests.
  const FrameworkState& State() const { return state_; }

 protected:
  FrameworkState state_;

 public:
  PlainFunctionGroup Function{state_};
  RepeatTimers Register{state_.core};
  PlainSoundGroup Sound{state_.core, state_.sounds};
  ButtonMaker Button{state_.core, state_.factory, state_.locks, state_.buttonTouches};
  SystemGroup System{state_.core};
  AchievementsGroup Achievements;
  RankingGroup Ranking{state_.core};
  EventGroup Event{state_.objectTouches};
};

}  // namespace nerth::earlier

#pragma once

#include <string>
#include <string_view>

#include "nerth/common/achievements_group.h"
#include "nerth/common/button_maker.h"
#include "nerth/common/earlier/ranking_group.h"
#include "nerth/common/frame_group.h"
#include "nerth/common/full_groups.h"
#include "nerth/common/gravity_group.h"
#include "nerth/common/random_group.h"
#include "nerth/common/repeat_timers.h"
#include "nerth/common/rotation_group.h"
#include "nerth/common/switch_cases.h"
#include "nerth/earlier/before_new_loader/game_group.h"
#include "nerth/earlier/before_new_loader/item_groups.h"

namespace nerth::earlier::before_new_loader {

// The framework as it was before scenes loaded their own pictures: all are made at start-up and
// stay. It has no prefabs, pause, fades or waits, and `Collider` is called inside the contact
// event. The engine must outlive it, and nothing happens until `Game.Init`.
class NerthAPI : public FullSwitchCases {
 public:
  explicit NerthAPI(engine::Engine& engine) : state_(engine) { AnnounceModule(state_.core, "\n"); }
  NerthAPI(const NerthAPI&) = delete;
  NerthAPI& operator=(const NerthAPI&) = delete;

  // Writes a line of the debug log. The mode "MOD:WITHOUT" leaves out the label.
  void debug(std::string_view text, std::string_view mode = {}) { state_.log.Write(text, mode); }
  void CacheObjects(const std::string& id, const std::string& scene) {
    state_.CacheObject(id, scene);
  }

  // For tools and tests.
  const FrameworkState& State() const { return state_; }

 private:
  FrameworkState state_;

 public:
  ObjectGroup Object{state_};
  UnlockingFunctionGroup Function{state_};
  EventGroup Event{state_.objectTouches};
  RepeatTimers Register{state_.core};
  SceneGroup Scene{state_};
  SoundGroup Sound{state_.core, state_.sounds};
  ButtonMaker Button{state_.core, state_.factory, state_.locks, state_.buttonTouches};
  FullSystemGroup System{state_.core};
  EffectGroup Effect{state_};
  AchievementsGroup Achievements;
  RankingGroup Ranking{state_.core};
  RandomGroup Random{state_.core};
  BulletGroup Bullet{state_.bullets};
  TableGroup Table;
  PositionGroup Position{state_};
  AnimationGroup Animation{state_.animations};
  RotationGroup Rotation{state_.core};
  ScaleOperations Scale{state_};
  LineGroup Line{state_};
  FrameGroup Frame{state_.core};
  GravityGroup Gravity{state_.core.engine.physics};
  TextGroup Text{state_};
  AlphaOperations Alpha{state_};
  MoveOperations Move{state_.moves};
  BarGroup Bar{state_};
  // It holds the engine listeners, which must be the first things to go.
  GameGroup Game{state_, Ranking, Object, Scene};
};

}  // namespace nerth::earlier::before_new_loader

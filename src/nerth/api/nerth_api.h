#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "nerth/api/action_groups.h"
#include "nerth/api/ads_group.h"
#include "nerth/api/appearance_groups.h"
#include "nerth/api/button_group.h"
#include "nerth/api/developer_overlays.h"
#include "nerth/api/drawn_groups.h"
#include "nerth/api/framework_state.h"
#include "nerth/api/game_group.h"
#include "nerth/api/info_group.h"
#include "nerth/api/object_group.h"
#include "nerth/api/pause_group.h"
#include "nerth/api/position_group.h"
#include "nerth/api/prefab_group.h"
#include "nerth/api/ranking_group.h"
#include "nerth/api/scene_group.h"
#include "nerth/api/service_groups.h"
#include "nerth/api/utility_groups.h"
#include "nerth/common/achievements_group.h"
#include "nerth/common/frame_group.h"
#include "nerth/common/function_group.h"
#include "nerth/common/gravity_group.h"
#include "nerth/common/rotation_group.h"
#include "nerth/common/switch_cases.h"

namespace nerth {

// The scene framework. It owns the scenes and everything that they show, which they refer to by id.
// The engine and the shared table must outlive it. Nothing happens until `Game.Init`.
class NerthAPI : public FullSwitchCases {
 public:
  static constexpr engine::ContentSettings content{320, 480, "letterBox", 30};

  NerthAPI(engine::Engine& engine, GlobalTable& global);
  NerthAPI(const NerthAPI&) = delete;
  NerthAPI& operator=(const NerthAPI&) = delete;

  // Writes a line of the debug log. The mode "MOD:WITHOUT" leaves out the label.
  void debug(std::string_view text, std::string_view mode = {}) { state_.log.Write(text, mode); }
  void debug(double number, std::string_view mode = {}) { debug(NumberText(number), mode); }

  // Inside a scene's `Cache` callback, names what is to get its pictures.
  void Cache(std::string_view id);
  void Cache(const Ids& ids);
  void CacheUsingObjects(const std::string& id) { state_.loading.cachedObjects.push_back(id); }
  void CacheUsingTexts(const std::string& id) { state_.loading.cachedTexts.push_back(id); }
  void DefineObject(const std::string& id, ItemKind kind, std::string_view scene = kDefaultScene) {
    state_.loading.Define(id, kind, scene);
  }
  // Brings the framework's own overlays in front of the scene.
  void RecacheInterface();

  engine::Engine& Engine() { return state_.core.engine; }
  // For tools and tests.
  const FrameworkState& State() const { return state_; }

  // Heads the lines of the log, and ends the name of the save file.
  const std::string library;

 private:
  friend class Loader;
  friend class SceneSwitch;

  FrameworkState state_;
  PlaceholderFactory factory_{state_};
  std::optional<DeveloperOverlays> overlays_;

 public:
  ObjectGroup Object{state_, factory_};
  PrefabGroup Prefab{state_, Object};
  ButtonGroup Button{state_, factory_};
  TextGroup Text{state_};
  LineGroup Line{state_};
  BarGroup Bar{state_};

  PositionGroup Position{state_};
  FrameGroup Frame{state_.core};
  RotationGroup Rotation{state_.core};
  ScaleGroup Scale{state_};
  AlphaGroup Alpha{state_};
  InfoGroup Info{state_};
  AnimationGroup Animation{state_.animations};
  EffectGroup Effect{state_};
  BulletGroup Bullet{state_.bullets};
  GravityGroup Gravity{state_.core.engine.physics};

  MoveGroup Move{state_.moves};
  TransitionGroup Transition{state_, Alpha};
  WaitGroup Wait{state_.core.scenes};
  RegisterGroup Register{state_.core, Wait};
  PauseGroup Pause{state_.core};
  EventGroup Event{state_.objectTouches};

  FunctionGroup Function{state_};
  SoundGroup Sound{state_.core, state_.sounds};
  AlertGroup Alert{state_.core};
  AdsGroup Ads{state_.core};
  RankingGroup Ranking{state_.core, Alert};
  AchievementsGroup Achievements;
  DeviceGroup System{state_.core};
  ChanceGroup Random{state_.core};
  CryptoGroup Crypto{state_.core.engine.random};
  MathGroup Math{state_.log};
  StringGroup String;
  ArrayGroup Array;
  TableGroup Table;

  SceneGroup Scene{*this, state_};
  // It holds the engine listeners, which must be the first things to go.
  GameGroup Game{*this, state_};
};

}  // namespace nerth

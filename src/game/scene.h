#pragma once

#include "game/global.h"
#include "nerth/api/nerth_api.h"

namespace game {

using nerth::ContactPhase;
using nerth::kParkPos;
using nerth::kRelative;
using nerth::PauseState;
using nerth::Point;
using nerth::SystemEvent;

inline constexpr int kFramesPerSecond = nerth::NerthAPI::content.fps;
inline constexpr char kFont[] = "AlphaMaleModern";
// The saved setting that spares the ship from damage.
inline constexpr char kBabyModeKey[] = "BabyModeActived";

// Only a saved true turns it on, not any other value that a damaged or foreign save may hold.
inline bool IsBabyModeOn(nerth::NerthAPI& nerth) {
  const auto saved = nerth.Function.GetInfo(kBabyModeKey);
  return saved && saved->is_boolean() && saved->get<bool>();
}

// Requests for a scene are dropped while this holds, but touches still arrive.
inline bool IsFading(nerth::NerthAPI& nerth) {
  return nerth.Game.GetInfo("isLoadingSceneTransition").value_or(false) == true;
}

struct SceneContext {
  nerth::NerthAPI& nerth;
  Global& global;
};

// The base of the game's scenes. The framework owns each one for the whole run.
class Scene : public nerth::SceneEvent {
 public:
  explicit Scene(const SceneContext& context) : nerth(context.nerth), global(context.global) {}

 protected:
  nerth::NerthAPI& nerth;
  Global& global;
};

}  // namespace game

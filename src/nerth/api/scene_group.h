#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/api/scene_switch.h"

namespace nerth {

struct SceneHandles {
  SceneEvent& Event;
  GlobalTable& Global;
  WriteProxy Public;
  WriteProxy Private;
  Variables& var;
};

class SceneGroup {
 public:
  SceneGroup(NerthAPI& nerth, FrameworkState& state) : state_(state), switch_(nerth, state) {}

  // Called by a scene's module while start-up loads it. Nothing if the scene is refused.
  std::optional<SceneHandles> New(std::unique_ptr<SceneEvent> scene);
  // The callbacks of the scene that `GetLast` names, or null.
  SceneEvent* Callback();

  std::string GetCurrent() const { return state_.core.ModuleName(state_.core.scenes.current); }
  std::string GetLast() const { return state_.core.ModuleName(state_.core.scenes.last); }

  // Without a fade the switch is made before the call returns, and only then is the result true.
  // Requests during start-up and during a fade are dropped.
  bool Load(const SceneLoadRequest& request, std::string_view flag = {});
  bool Load(std::string_view scene, std::string_view flag = {}) {
    return Load(SceneLoadRequest{.scene = std::string(scene)}, flag);
  }

 private:
  FrameworkState& state_;
  SceneSwitch switch_;
};

}  // namespace nerth

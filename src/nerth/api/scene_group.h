#pragma once

#include <memory>
#include <optional>
#include <string>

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

class SceneGroup : public SceneSwitch {
 public:
  SceneGroup(NerthAPI& nerth, FrameworkState& state) : SceneSwitch(nerth, state) {}

  // Called by a scene's module while start-up loads it. Nothing if the scene is refused.
  std::optional<SceneHandles> New(std::unique_ptr<SceneEvent> scene);
  // The callbacks of the scene that `GetLast` names, or null.
  SceneEvent* Callback() { return core_.scenes.LastAs<SceneEvent>(); }

  std::string GetCurrent() const { return core_.ModuleName(core_.scenes.current); }
  std::string GetLast() const { return core_.ModuleName(core_.scenes.last); }
};

}  // namespace nerth

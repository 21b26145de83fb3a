#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/full_switch.h"
#include "nerth/earlier/before_new_loader/framework_state.h"

namespace nerth::earlier::before_new_loader {

using SceneEvent = MovementScene;

// All four live for the whole run.
struct SceneHandles {
  SceneEvent& Event;
  Fields& Local;
  Fields& Public;
  Variables& var;
};

// A switch loads no pictures, and leaves game values, texts' opacity and bars' fill as they are.
class SceneGroup : public FullSwitch {
 public:
  explicit SceneGroup(FrameworkState& state) : FullSwitch(state), overlays_(state.overlays) {}

  // Called by a scene's module while start-up loads it. Nothing if the scene is refused.
  std::optional<SceneHandles> New(std::unique_ptr<SceneEvent> scene);
  // The callbacks of the scene that was created last, or null.
  SceneEvent* Callback() { return core_.scenes.LastAs<SceneEvent>(); }
  // The table that all scenes share.
  Fields& Public() { return public_; }
  // A scene's live variables, or null.
  Variables* GetInfo(std::string_view scene);

 private:
  void OnFadeOut() override { overlays_.RaiseInSimulator(); }
  void OnItemsSwapped(const std::string& target) override;

  DeveloperOverlays& overlays_;
  Fields public_;
  IdMap<Fields> locals_;
};

}  // namespace nerth::earlier::before_new_loader

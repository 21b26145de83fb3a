#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/banner_adverts.h"
#include "nerth/common/full_state.h"
#include "nerth/common/overlays.h"
#include "nerth/common/scene_panel.h"

namespace nerth::earlier::before_new_loader {

// What lies over the scenes for developers. No picture is made after start-up, so the overlays
// need raising only over the two black sheets.
class DeveloperOverlays {
 public:
  explicit DeveloperOverlays(FullState& state) : state_(state), core_(state.core) {}

  void ShowTestAdvert(Point topLeft) { testAdvert_.emplace(core_, topLeft); }
  // Everything else, the fade's sheet included.
  void Make(std::function<void(const std::string& scene)> load);

  void RaiseInSimulator();
  void Enter(std::string_view scene);

 private:
  FullState& state_;
  Core& core_;
  std::optional<TestAdvert> testAdvert_;
  std::vector<Nodes> outlines_;
  std::optional<FpsBox> fps_;
  std::optional<HitBoxView> hitBoxes_;
  std::optional<ScenePanel> panel_;
};

}  // namespace nerth::earlier::before_new_loader

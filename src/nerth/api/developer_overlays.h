#pragma once

#include <functional>
#include <string>
#include <vector>

#include "nerth/common/overlays.h"
#include "nerth/common/scene_panel.h"

namespace nerth {

// The tools that lie over the scenes in configurations without `build`.
class DeveloperOverlays {
 public:
  DeveloperOverlays(Core& core, std::function<void(const std::string& scene)> load);

  void Raise();

  std::vector<Nodes> outlines;
  FpsBox fps;
  HitBoxView hitBoxes;
  ScenePanel panel;
};

}  // namespace nerth

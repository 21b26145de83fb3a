#include "nerth/api/developer_overlays.h"

namespace nerth {

DeveloperOverlays::DeveloperOverlays(Core& core, std::function<void(const std::string& scene)> load)
    : outlines(MakeDeviceOutlines(core)), fps(core), hitBoxes(core), panel(core, std::move(load)) {
  if (core.config.isBuild) panel.PutOutOfReach();
}

void DeveloperOverlays::Raise() {
  // Only the outline that was drawn last stays over the scenes.
  if (!outlines.empty()) {
    for (const auto& side : outlines.back()) side->ToFront();
  }
  fps.Raise();
  panel.Raise();
}

}  // namespace nerth

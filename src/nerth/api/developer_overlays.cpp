#include "nerth/api/developer_overlays.h"

namespace nerth {
namespace {

std::vector<Nodes> MakeOutlines(Core& core) {
  std::vector<Nodes> outlines;
  if (!core.config.Advanced().resolution) return outlines;
  for (const auto preset : {ScreenPreset::kAndroid, ScreenPreset::kIPhone, ScreenPreset::kIPad}) {
    outlines.push_back(MakeDeviceOutline(core, preset));
  }
  return outlines;
}

}  // namespace

DeveloperOverlays::DeveloperOverlays(Core& core, std::function<void(const std::string& scene)> load)
    : outlines(MakeOutlines(core)), fps(core), hitBoxes(core), panel(core, std::move(load)) {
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

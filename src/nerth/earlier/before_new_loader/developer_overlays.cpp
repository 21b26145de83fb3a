/*
 * Makes the developers' overlays once at start-up and raises the test advert and the panel again
 * when a scene needs it.
 */
#include "nerth/earlier/before_new_loader/developer_overlays.h"

namespace nerth::earlier::before_new_loader {

void DeveloperOverlays::Make(std::function<void(const std::string& scene)> load) {
  outlines_ = MakeDeviceOutlines(core_);
  state_.fps.Start(fps_.emplace(core_).Text());
  state_.fade.MakeFadeObject();
  hitBoxes_.emplace(core_);
  // The advert is older than the fade's sheet and must be lifted over it; the panel is made last.
  if (testAdvert_) testAdvert_->Raise();
  panel_.emplace(core_, std::move(load));
}

void DeveloperOverlays::RaiseInSimulator() {
  if (!panel_ || !core_.config.simulator) return;
  if (testAdvert_) testAdvert_->Raise();
  panel_->RaiseGroup();
}

void DeveloperOverlays::Enter(std::string_view scene) {
  // Empty until `Make` has run, so entering a scene before that does nothing.
  if (!hitBoxes_) return;
  hitBoxes_->Enter(scene);
  if (!core_.config.advanced || !core_.HasBodies(scene)) RaiseInSimulator();
}

}  // namespace nerth::earlier::before_new_loader

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "nerth/common/core.h"
#include "nerth/common/overlays.h"

namespace nerth {

// The developers' "Load Scene" panel, with the button that opens and closes it.
class ScenePanel {
 public:
  ScenePanel(Core& core, std::function<void(const std::string& scene)> load);

  // Moves it all off screen for good.
  void PutOutOfReach();
  void Raise();
  // Leaves the button where it is.
  void RaiseGroup() { group_->ToFront(); }

 private:
  void AddRow(const std::string& scene, Point topLeft);
  engine::Node& Add(std::unique_ptr<engine::Node> node);
  // `scene` is the touched row's, or empty for the button.
  void onConfigTouch(const std::string& scene, const engine::Touch& touch);

  Core& core_;
  std::function<void(const std::string& scene)> load_;
  std::unique_ptr<engine::Group> group_;
  Nodes members_;
  std::unique_ptr<engine::Node> button_;
  bool open_ = false;
};

}  // namespace nerth

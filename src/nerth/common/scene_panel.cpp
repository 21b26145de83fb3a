/*
 * Builds a hidden list of scene names and a corner button that fades it in and out. The
 * constructor lays the list out beyond the right edge and then shifts the whole group in, while
 * `onConfigTouch` takes the touches of button and rows alike. The touch handlers hold `this`, so
 * the panel must stay at one address.
 */
#include "nerth/common/scene_panel.h"

#include <algorithm>

#include "nerth/common/pictures.h"

namespace nerth {
namespace {

constexpr PictureFile kButtonImage{"Library/Config/button.png", {35, 35}};
constexpr Size kPanelSize{320, 320};
constexpr Size kRowSize{160, 25};
constexpr double kRowPitch = 29;
constexpr std::size_t kMostRows = 10;
constexpr double kShownAlpha = 0.5;
constexpr double kToggleTime = 150;

}  // namespace

ScenePanel::ScenePanel(Core& core, std::function<void(const std::string& scene)> load)
    : core_(core), load_(std::move(load)), group_(core.engine.display.NewGroup()) {
  const ScreenInfo::Limits limit = core.screens.Info(ScreenPreset::kIPhone).limit;
  const Point corner{limit.right, limit.up};
  Add(MakeOverlayBox(core, kPanelSize, corner + kPanelSize / 2));
  Add(MakeOverlayText(core, "Load Scene", corner + Point{85, 15}));

  Ids scenes = core.config.scenes;
  scenes.insert(scenes.begin(), core.config.file);
  // Row tops run from 29 to 290 below the corner, so the tenth row ends at 315, within the panel's
  // 320. The configured file takes the first row, which leaves nine for the listed scenes.
  for (std::size_t row = 0; row < std::min(scenes.size(), kMostRows); ++row) {
    AddRow(scenes[row], corner + Point{5, kRowPitch * static_cast<double>(row + 1)});
  }
  group_->position.x = -kPanelSize.x;
  group_->alpha = 0;

  button_ = PictureAt(core, kButtonImage, corner + Point{-18, 18});
  button_->onTouch = std::bind_front(&ScenePanel::onConfigTouch, this, std::string());
  button_->alpha = 0;
  core.engine.tweens.Fade(*button_, kShownAlpha, 1000);
}

void ScenePanel::PutOutOfReach() {
  group_->position = button_->position = kParkPos;
  button_->onTouch = nullptr;
}

void ScenePanel::Raise() {
  group_->ToFront();
  // Goes last, because the button lies over the open panel's corner.
  button_->ToFront();
}

void ScenePanel::AddRow(const std::string& scene, Point topLeft) {
  const Point center = topLeft + kRowSize / 2;
  Add(MakeOverlayBox(core_, kRowSize, center)).onTouch =
      std::bind_front(&ScenePanel::onConfigTouch, this, scene);
  Add(MakeOverlayText(core_, scene + ".cpp", center));
}

engine::Node& ScenePanel::Add(std::unique_ptr<engine::Node> node) {
  group_->Insert(*node);
  // `members_` owns the node on the heap, so the reference stays good when the list grows.
  return *members_.emplace_back(std::move(node));
}

void ScenePanel::onConfigTouch(const std::string& scene, const engine::Touch& touch) {
  if (touch.phase != engine::TouchPhase::kBegan) return;
  if (!scene.empty()) {
    // Rows answer only while the panel is open; after a load, the toggle below closes it.
    if (!open_) return;
    load_(scene);
  }
  open_ = !open_;
  core_.engine.tweens.Fade(*group_, open_ ? kShownAlpha : 0, kToggleTime);
}

}  // namespace nerth

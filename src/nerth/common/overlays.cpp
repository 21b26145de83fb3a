/*
 * Makes the nodes of the developer overlays and uses the advanced settings to decide which are
 * seen. The free functions hand their nodes over to the caller, while FpsBox and HitBoxView keep
 * their own. The outlines and the frame rate box read their setting once, when made. HitBoxView
 * reads its setting again at each scene entry.
 */
#include "nerth/common/overlays.h"

#include "nerth/common/pictures.h"

namespace nerth {
namespace {

// On Android the upright sides move inwards by one line width, so limits of 0 and 320 give lines
// at 5 and 315. The top and bottom lines shorten with them, because the sides share their corners.
Nodes MakeDeviceOutline(Core& core, ScreenPreset preset) {
  constexpr Color kRed{237, 28, 36};
  constexpr double kWidth = 5;
  auto [left, right, up, down] = core.screens.Info(preset).limit;
  if (preset == ScreenPreset::kAndroid) {
    left += kWidth;
    right -= kWidth;
  }

  Nodes outline;
  const auto addSide = [&](Point from, Point to) {
    auto side = core.engine.display.NewPolyline({from, to});
    side->color = kRed;
    side->width = kWidth;
    outline.push_back(std::move(side));
  };
  addSide({left, up}, {right, up});
  addSide({left, up}, {left, down});
  addSide({left, down}, {right, down});
  addSide({right, up}, {right, down});
  return outline;
}

}  // namespace

std::unique_ptr<engine::Rectangle> MakeOverlayBox(Core& core, Size size, Point center) {
  auto box = core.engine.display.NewRectangle(size, /*cornerRadius=*/5);
  box->paint = {.fill = engine::kBlack, .stroke = engine::kWhite, .strokeWidth = 2};
  box->position = center;
  return box;
}

std::unique_ptr<engine::Text> MakeOverlayText(Core& core, std::string_view text, Point center) {
  auto node = core.engine.display.NewText(text, engine::kSystemFont, /*fontSize=*/20);
  node->position = center;
  return node;
}

std::vector<Nodes> MakeDeviceOutlines(Core& core) {
  std::vector<Nodes> outlines;
  if (!core.config.Advanced().resolution) return outlines;
  for (const auto preset : {ScreenPreset::kAndroid, ScreenPreset::kIPhone, ScreenPreset::kIPad}) {
    outlines.push_back(MakeDeviceOutline(core, preset));
  }
  return outlines;
}

FpsBox::FpsBox(Core& core) {
  constexpr double kFadeTime = 1000;
  const ScreenInfo::Limits limit = core.screens.Info(ScreenPreset::kIPhone).limit;
  const bool shown = core.config.Advanced().fps;
  // Half the box's width of 90 puts its left edge on the limit. With the setting off, both nodes
  // still exist but sit at kHidePos, so Text() and Raise() need no check.
  const Point center = shown ? Point{limit.left + 45, limit.up + 15} : kHidePos;

  box_ = MakeOverlayBox(core, {90, 25}, center);
  text_ = MakeOverlayText(core, "", shown ? center - Point{1, 0} : kHidePos);
  box_->alpha = text_->alpha = 0;
  core.engine.tweens.Fade(*box_, 0.5, kFadeTime);
  core.engine.tweens.Fade(*text_, 1, kFadeTime);
}

void FpsBox::Raise() {
  // The text goes last, or the box would cover it.
  box_->ToFront();
  text_->ToFront();
}

HitBoxView::HitBoxView(Core& core) : core_(core), fixHitBox_(MakeCurtain(core)) {}

void HitBoxView::Enter(std::string_view scene) {
  constexpr double kFlashTime = 20;
  if (!core_.config.Advanced().hitBox) return;

  const bool hasBodies = core_.HasBodies(scene);
  core_.engine.physics.drawMode =
      hasBodies ? engine::PhysicsDrawMode::kHybrid : engine::PhysicsDrawMode::kNormal;
  if (hasBodies) return;
  fixHitBox_->ToFront();
  // An earlier flash has faded the sheet to 0, so each new one must start from full opacity.
  fixHitBox_->alpha = 1;
  core_.engine.tweens.Fade(*fixHitBox_, 0, kFlashTime);
}

}  // namespace nerth

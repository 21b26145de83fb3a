#pragma once

#include <memory>
#include <vector>

#include "nerth/common/core.h"

namespace nerth {

using Nodes = std::vector<std::unique_ptr<engine::Node>>;

// A black box with a white, rounded outline: the look of the developer overlays.
std::unique_ptr<engine::Rectangle> MakeOverlayBox(Core& core, Size size, Point center);
std::unique_ptr<engine::Text> MakeOverlayText(Core& core, std::string_view text, Point center);

// Four red lines round what each kind of device shows, when `advanced.resolution` asks for them.
std::vector<Nodes> MakeDeviceOutlines(Core& core);

// The frame rate in the top left corner, when `advanced.fps` asks for it.
class FpsBox {
 public:
  explicit FpsBox(Core& core);

  engine::Text& Text() { return *text_; }
  void Raise();

 private:
  std::unique_ptr<engine::Rectangle> box_;
  std::unique_ptr<engine::Text> text_;
};

// Draws the bodies over the pictures when `advanced.hitBox` asks for it.
class HitBoxView {
 public:
  explicit HitBoxView(Core& core);

  // A scene without bodies turns the drawing off, behind a short black flash.
  void Enter(std::string_view scene);

 private:
  Core& core_;
  std::unique_ptr<engine::Node> fixHitBox_;
};

}  // namespace nerth

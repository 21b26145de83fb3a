#pragma once

#include <memory>
#include <string>

#include "nerth/common/core.h"

namespace nerth {

inline constexpr double kFullBar = 100;

struct BarDefinition {
  std::string id;
  Axes size;         // 100 x 10 unless given.
  double alpha = 1;  // Of the background only.
  double round = 5;
  Point position = kHidePos;
  PartialColor background;  // Black unless given.
  PartialColor color;       // White unless given, like the border.
  PartialColor border;
  bool flip = false;  // The fill keeps to the right end.
};

// A background, a fill and an outline, one over the other.
class BarRecord {
 public:
  // The bar waits at the hide position until its scene is entered.
  BarRecord(Core& core, const BarDefinition& definition);

  const std::string& Scene() const { return scene_; }
  Point OriginalPosition() const { return originalPosition_; }
  Point Position() const { return background_->position; }
  double Percent() const { return percent_; }

  void Place(Point position);
  void SetPercent(double percent);
  void ToFront();

 private:
  std::string scene_;
  Point originalPosition_;
  bool flipped_;
  double percent_ = kFullBar;
  std::unique_ptr<engine::Rectangle> background_;
  std::unique_ptr<engine::Rectangle> health_;
  std::unique_ptr<engine::Rectangle> border_;
};

using Bars = IdMap<BarRecord>;

}  // namespace nerth

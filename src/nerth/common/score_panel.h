#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "nerth/common/types.h"

namespace nerth {

// A score on the screen. It belongs to no scene, and stays through switches.
class ScorePanel {
 public:
  explicit ScorePanel(engine::Display& display) : display_(display) {}

  void EnableScore(Point position, double size, std::string_view font,
                   std::optional<Color> color = std::nullopt);
  void UpdateScore();

  double GetScorePoints() const { return points_; }
  double GetScore() const { return points_; }
  // Negative points are ignored.
  void SetScorePoints(double points);
  void SetScore(double points) { SetScorePoints(points); }
  void AddScore(double points);
  void RemoveScore(double points);

  Point GetScorePosition() const { return position_; }
  void SetScorePosition(Point position);
  double GetScoreSize() const { return size_; }

 private:
  engine::Display& display_;
  std::unique_ptr<engine::Text> text_;
  Point position_;
  double points_ = 0;
  double size_ = 1;
};

}  // namespace nerth

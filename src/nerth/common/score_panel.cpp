/*
 * Keeps a score as a number and mirrors it in a text, which exists only after `EnableScore`; until
 * then the setters change just the stored values.
 */
#include "nerth/common/score_panel.h"

#include <algorithm>

#include "nerth/common/strings.h"

namespace nerth {

void ScorePanel::EnableScore(Point position, double size, std::string_view font,
                             std::optional<Color> color) {
  text_ = display_.NewText("", font, size);
  if (color) text_->color = *color;
  size_ = size;
  // Both calls write to the new text, so they follow its creation.
  SetScorePosition(position);
  SetScorePoints(0);
}

void ScorePanel::UpdateScore() {
  if (text_) text_->text = NumberText(points_);
}

void ScorePanel::SetScorePoints(double points) {
  if (points >= 0) points_ = points;
  UpdateScore();
}

void ScorePanel::AddScore(double points) {
  points_ += points;
  UpdateScore();
}

// Taking 50 from 30 gives 0; without the clamp, `SetScorePoints` would ignore -20 and leave 30.
void ScorePanel::RemoveScore(double points) { SetScorePoints(std::max(points_ - points, 0.0)); }

void ScorePanel::SetScorePosition(Point position) {
  position_ = position;
  if (text_) text_->position = position;
}

}  // namespace nerth

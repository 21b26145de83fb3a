/*
 * Draws a bar as three rectangles of one size, of which only the fill changes its width. The
 * background's position stands for the whole bar, and SetPercent() derives the fill's width and
 * place from the background each time.
 */
#include "nerth/common/bars.h"

#include <algorithm>

namespace nerth {
namespace {

constexpr Size kDefaultSize{100, 10};
constexpr double kBorderWidth = 2;
constexpr double kNarrowestFill = 5;

}  // namespace

BarRecord::BarRecord(Core& core, const BarDefinition& definition)
    : scene_(core.scenes.current),
      originalPosition_(definition.position),
      flipped_(definition.flip) {
  const auto layer = [&](const engine::Paint& paint) {
    auto rectangle =
        core.engine.display.NewRectangle(definition.size.Over(kDefaultSize), definition.round);
    rectangle->paint = paint;
    return rectangle;
  };
  background_ = layer({.fill = definition.background.Over(engine::kBlack)});
  background_->alpha = definition.alpha;
  health_ = layer({.fill = definition.color.Over(engine::kWhite)});
  border_ = layer({.fill = std::nullopt,
                   .stroke = definition.border.Over(engine::kWhite),
                   .strokeWidth = kBorderWidth});
  // Comes last, because Place() touches all three layers.
  Place(kHidePos);
}

void BarRecord::Place(Point position) {
  background_->position = border_->position = position;
  // The fill is placed relative to the background, so this must follow the move.
  SetPercent(percent_);
}

void BarRecord::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, kFullBar);
  const double fullWidth = background_->size.x;
  const double width = fullWidth / kFullBar * percent_;
  // Rectangles are placed by their centres, so a narrower fill moves by half the missing width to
  // keep one end fixed. At 40 percent of 100 the width is 40 and the shift 30: the fill covers -50
  // to -10 around the bar's centre, or 10 to 50 when flipped.
  const double shift = (fullWidth - width) / 2;
  health_->size.x = width;
  health_->position = Position() + Point{flipped_ ? shift : -shift, 0};
  health_->alpha = width < kNarrowestFill ? 0 : 1;
}

void BarRecord::ToFront() {
  background_->ToFront();
  health_->ToFront();
  border_->ToFront();
}

}  // namespace nerth

/*
 * Draws the start-up progress bar and works out how many units fill it. The constructor turns the
 * total into percent per unit, and `Advance` adds to the percentage and stretches the fill.
 */
#include "nerth/common/load_manager.h"

#include "nerth/common/pictures.h"

namespace nerth {
namespace {

constexpr PictureFile kSliderImage{"Library/LoadManager/slider.png", {220, 20}};
constexpr PictureFile kLoaderImage{"Library/LoadManager/loading.png", {36, 36}};
// One pixel wide, so that its horizontal scale is its width.
constexpr PictureFile kFillImage{"Library/LoadManager/percent.png", {1, 20}};

constexpr double kPixelsPerPercent = 2.05;
constexpr double kSpinPerTick = -25;

}  // namespace

// `totalUnits` must not be zero; `ProgressTotal` counts at least the first scene's units.
LoadManager::LoadManager(Core& core, int totalUnits)
    : unit_(100.0 / totalUnits), left_(core.screens.Center().x - 100) {
  const Point track{core.screens.Center().x, 0.9 * core.screens.Content().y};
  slider_ = PictureAt(core, kSliderImage, track);
  loader_ = PictureAt(core, kLoaderImage, track - Point{0, 40});
  fill_ = PictureAt(core, kFillImage, {left_, track.y});
  point_ = PictureAt(core, kKnobImage, {left_, track.y + 1});
  spin_ = core.engine.clock.Every(1, [this] { loader_->rotation += kSpinPerTick; });
}

void LoadManager::Advance(int units) {
  percent_ += unit_ * units;
  const double width = percent_ * kPixelsPerPercent;
  fill_->scale.x = width;
  // Moving the centre by half the width holds the left edge still. With 40 units, one unit is 2.5
  // percent: a width of 5.125 and a centre 2.5625 right of `left_`.
  fill_->position.x = left_ + width / 2;
  point_->position.x = left_ + width;
}

int ProgressTotal(const GameConfiguration& config, int unitsPerScene) {
  auto total = kFirstSceneUnits + std::ssize(config.images) + std::ssize(config.sounds) +
               unitsPerScene * std::ssize(config.scenes);
  // An effect with 5 copies of 2 files adds 10.
  for (const EffectEntry& effect : config.effects) total += effect.count * std::ssize(effect.files);
  return static_cast<int>(total);
}

}  // namespace nerth

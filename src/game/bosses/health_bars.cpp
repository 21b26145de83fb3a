/*
 * Shows a fight's health as red bars. Create must run before the Show methods, and it parks the
 * ship's two extra layers until ShowExtraLives brings them out. From then on ShowShip empties the
 * layers from the top down.
 */
#include "game/bosses/health_bars.h"

namespace game {
namespace {

constexpr double kMainHeight = 20;
constexpr double kExtraHeight = 10;

nerth::BarDefinition RedBar(std::string id, double height, Point position, bool flip = false) {
  return {.id = std::move(id),
          .size = {220, height},
          .alpha = 0.5,
          .position = position,
          .color = {255, 0, 0},
          .flip = flip};
}

}  // namespace

HealthBars::HealthBars(nerth::NerthAPI& nerth, const std::string& suffix)
    : nerth_(nerth),
      ship_{"shipBar" + suffix, "shipBar" + suffix + "2", "shipBar" + suffix + "3"},
      boss_("bossBar" + suffix) {}

void HealthBars::Create() {
  nerth_.Bar.New(RedBar(ship_[0], kMainHeight, {110, 20}));
  nerth_.Bar.New(RedBar(ship_[1], kExtraHeight, kParkPos));
  nerth_.Bar.New(RedBar(ship_[2], kExtraHeight, kParkPos));
  nerth_.Bar.New(RedBar(boss_, kMainHeight, {370, 20}, true));
}

void HealthBars::ShowExtraLives() {
  nerth_.Position.Set(ship_[1], {110, 40});
  nerth_.Position.Set(ship_[2], {110, 55});
}

// With 100 points a layer, 150 parks the third bar and sets the second to 50, while 200 leaves the
// second full. A parked bar does not come back from here when health rises.
void HealthBars::ShowShip(double health) {
  int layer = static_cast<int>(ship_.size()) - 1;
  for (; layer > 0 && health <= layer * nerth::kFullBar; --layer) {
    nerth_.Position.Set(ship_[layer], kParkPos);
  }
  nerth_.Bar.Set(ship_[layer], health - layer * nerth::kFullBar);
}

// The full health must not be zero; 55 of 110 fills half the bar.
void HealthBars::ShowBoss(double health, double fullHealth) {
  nerth_.Bar.Set(boss_, health / fullHealth * nerth::kFullBar);
}

}  // namespace game

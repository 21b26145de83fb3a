/*
 * One counter drives both the burst and its bar. While the turbo is off, Step raises the counter
 * and fills the bar; while it is on, Step runs the counter down and copies it to the bar.
 */
#include "game/campaign/turbo.h"

#include <algorithm>

#include "game/campaign/catalogue.h"

namespace game::campaign {
namespace {

constexpr int kFullTurbo = 100;

}  // namespace

double Turbo::SpeedFactor() const {
  if (!var.turbo) return 1;
  return var.haveItemTurbo ? 2.5 : 2;
}

void Turbo::Tap() {
  if (var.turbo) {
    if (var.haveItemTurbo) Stop();
  } else if (nerth_.Bar.Get(kTurboBar) >= nerth::kFullBar) {
    var.turbo = true;
    nerth_.Animation.Set(kShip, "boostact");
    nerth_.Sound.Play({.sound = "itemTurbo"});
  }
}

void Turbo::Step() {
  if (!var.turbo) {
    var.turboDelay = std::min(var.turboDelay + 1, kFullTurbo);
    nerth_.Bar.Set(kTurboBar, nerth_.Bar.Get(kTurboBar).value() + (var.haveItemTurbo ? 2 : 1));
  } else if (var.turboDelay > 0) {
    nerth_.Bar.Set(kTurboBar, --var.turboDelay);
  } else {
    // The bar reached 0 a frame earlier, when the counter did, so this frame only resets and
    // stops.
    var.turboDelay = kFullTurbo;
    Stop();
  }
}

void Turbo::Stop() {
  Cut();
  nerth_.Animation.Set(kShip, "default");
}

}  // namespace game::campaign

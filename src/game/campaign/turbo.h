#pragma once

#include "game/scene.h"

namespace game::campaign {

// The ship's burst of speed, and the bar that must be full for it.
class Turbo {
 public:
  explicit Turbo(nerth::NerthAPI& nerth) : nerth_(nerth) {}

  // With the saved item it is faster, refills twice as fast, and a tap can end it.
  void Start(bool haveItemTurbo) { var.haveItemTurbo = haveItemTurbo; }
  bool IsOn() const { return var.turbo; }
  // How many times the track's speed the course scrolls at.
  double SpeedFactor() const;

  void Tap();
  void Step();
  void Stop();
  // Leaves the flame burning.
  void Cut() { var.turbo = false; }

 private:
  nerth::NerthAPI& nerth_;
  struct {
    bool haveItemTurbo = false;
    bool turbo = false;
    int turboDelay = 90;  // The frames left of this turbo, or the length of the next.
  } var;
};

}  // namespace game::campaign

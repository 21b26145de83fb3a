#pragma once

#include <array>
#include <string>

#include "game/scene.h"

namespace game {

// The bars over a fight: one for the boss, and three for the ship, each a layer of 100 points.
class HealthBars {
 public:
  HealthBars(nerth::NerthAPI& nerth, const std::string& suffix);

  void Create();
  nerth::Ids Ids() const { return {ship_[0], ship_[1], ship_[2], boss_}; }

  void ShowExtraLives();
  // Only the top layer that holds health changes; the empty ones over it leave the screen.
  void ShowShip(double health);
  void ShowBoss(double health, double fullHealth);

 private:
  nerth::NerthAPI& nerth_;
  std::array<std::string, 3> ship_;
  std::string boss_;
};

}  // namespace game

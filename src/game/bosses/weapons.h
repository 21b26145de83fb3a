#pragma once

#include <string>
#include <string_view>

#include "game/scene.h"

// The weapons that more than one boss has.

namespace game {

// The name of every bullet that hurts the ship.
inline constexpr char kEnemyShot[] = "shoot";
// As the angle of a shot.
inline constexpr double kStraightLeft = -90;
// Takes whatever a boss throws out of the screen.
inline constexpr double kThrowDistance = 620;
// How far to the right an enemy ship waits, out of sight.
inline constexpr Point kOffStage{400, 0};
inline constexpr double kEnemyShipFlightTime = 500;
// The percent of frames in which an enemy ship fires.
inline constexpr double kEnemyShipFireChance = 2;

nerth::Shot EnemyShot(Point muzzle, double angle, nerth::Ids ignore);
nerth::ObjectDefinition EnemyShip(std::string id);
nerth::ObjectDefinition Bomb(std::string id);

void ThrowBomb(nerth::NerthAPI& nerth, std::string_view id, Point from);

// The aim and the cadence of a gun that swings up and down.
class SweepingGun {
 public:
  // The gun's rotation one frame on. It stands still for a frame at each end of its swing.
  double Sweep(double rotation);
  // Counts one frame of firing. True if a shot leaves in it.
  bool Trigger(int fireSpeed);

 private:
  enum class Direction { kUp, kDown };

  Direction rotDirection_ = Direction::kUp;
  int lastShoot_ = 999;  // Frames of firing since the last shot.
};

}  // namespace game

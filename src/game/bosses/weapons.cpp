/*
 * Supplies the shots, ships, bombs and gun timing that bosses share. The free functions keep
 * nothing between calls, but SweepingGun remembers its direction and its frame count, so each gun
 * needs an object of its own.
 */
#include "game/bosses/weapons.h"

namespace game {
namespace {

constexpr double kShotTime = 750;
constexpr double kBombTime = 1000;

constexpr double kSweepStep = 2;
constexpr double kHighestAim = 45;
constexpr double kLowestAim = -20;
// The speed at which a gun fires in every frame.
constexpr int kTopFireSpeed = 10;

}  // namespace

nerth::Shot EnemyShot(Point muzzle, double angle, nerth::Ids ignore) {
  return {.name = kEnemyShot,
          .image = "dogFire",
          .position = muzzle,
          .angle = angle,
          .time = kShotTime,
          .ignore = std::move(ignore)};
}

nerth::ObjectDefinition EnemyShip(std::string id) {
  return {.id = std::move(id), .image = "shipEnemy", .physics = {{.collider = nerth::kTrigger}}};
}

nerth::ObjectDefinition Bomb(std::string id) {
  return {.id = std::move(id), .image = "dogBomb", .physics = {{.collider = nerth::kTrigger}}};
}

void ThrowBomb(nerth::NerthAPI& nerth, std::string_view id, Point from) {
  nerth.Position.Set(id, from);
  nerth.Move.Position(id, from - Point{kThrowDistance, 0}, kBombTime);
}

double SweepingGun::Sweep(double rotation) {
  // Rotations over 180 count as negative: 350 is an aim of -10, so the swing can pass through 0.
  const double aim = rotation > 180 ? rotation - 360 : rotation;
  if (rotDirection_ == Direction::kUp) {
    // Climbing from 0, the gun ends at 46, because 44 is still below the limit and gets a full
    // step.
    if (aim < kHighestAim) return rotation + kSweepStep;
    rotDirection_ = Direction::kDown;
  } else {
    if (aim > kLowestAim) return rotation - kSweepStep;
    rotDirection_ = Direction::kUp;
  }
  return rotation;
}

bool SweepingGun::Trigger(int fireSpeed) {
  // At speed 3 the limit is 7, so a shot leaves in every eighth frame; at 10 it is 0 and each
  // frame fires. The high starting count lets the first call fire.
  const bool fires = lastShoot_ >= kTopFireSpeed - fireSpeed;
  lastShoot_ = fires ? 0 : lastShoot_ + 1;
  return fires;
}

}  // namespace game

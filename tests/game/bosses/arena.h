/*
 * Puts a game straight into one boss fight and gives the tests short ways to place objects, land
 * shots, fire and read the health bars. The boss word picks the scene, the ship and the bars by
 * forming their ids, so "Dog" leads to chefaoDog, shipDog and bossBarDog. The constructor enters
 * the fight, and Restart enters it again on the same game.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "play.h"

namespace game {

// A game that is in the fight of one boss word.
class Arena : public Play {
 public:
  explicit Arena(const std::string& boss, int level = 1, const PlayOptions& options = {})
      : Play(options), word(boss), ship("ship" + boss) {
    Restart(level);
  }

  void Restart(int level) { Enter("chefao" + word, level); }
  void RestartInBabyMode(int level) {
    nerth.Function.SetInfo(kBabyModeKey, true);
    Restart(level);
  }

  // As the bars show it.
  double ShipHealth() const {
    // Adds up three layers of up to 100 each, so a full ship has 300. At 150 the first bar holds
    // 100, the second 50, and the third is hidden and not counted.
    double health = 0;
    for (const char* layer : {"", "2", "3"}) {
      const std::string bar = "shipBar" + word + layer;
      if (Shows(bar)) health += *nerth.Bar.Get(bar);
    }
    return health;
  }
  double BossPercent() const { return *nerth.Bar.Get("bossBar" + word); }

  // The pointers are borrowed from the live bullets, so use them before running more frames.
  std::vector<const engine::Picture*> Shots(std::string_view name) const {
    std::vector<const engine::Picture*> shots;
    for (const auto& bullet : nerth.State().bullets.Live()) {
      if (bullet.name == name) shots.push_back(bullet.picture.get());
    }
    return shots;
  }

  void Put(std::string_view id, Point position) { nerth.Position.Set(id, position); }
  // Where nothing reaches it.
  void ShelterShip() { Put(ship, {2000, 2000}); }
  void Fire() { device.Tap({240, 300}); }
  // Lets that many shots of a name appear on an object.
  void Hit(std::string_view id, const std::string& name, int count = 1) {
    for (int shot = 0; shot < count; ++shot) {
      nerth.Bullet.Shoot({.name = name, .image = "dogFire", .position = At(id), .distance = 0});
    }
  }
  // A failed ASSERT leaves just this function, so the calling test carries on after the time limit
  // of 3000 frames.
  void Await(const std::function<bool()>& done) { ASSERT_TRUE(FramesUntil(done, 3000)); }

  const std::string word;
  const std::string ship;
};

// The slack absorbs rounding at the bounds and lets Between(y, y) stand for a near-equality.
inline auto Between(double low, double high) {
  constexpr double kSlack = 1e-3;
  return testing::AllOf(testing::Ge(low - kSlack), testing::Le(high + kSlack));
}

MATCHER_P(IsAt, point, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return engine::Length(arg - point) < 0.01;
}

}  // namespace game

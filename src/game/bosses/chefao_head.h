#pragma once

#include <string>

#include "game/bosses/boss_fight.h"
#include "game/bosses/difficulty.h"
#include "game/bosses/obstacle_pool.h"
#include "game/flight.h"

namespace game {

// The Skull holds out a laser and spits obstacles, under the cover of a gun ship. Its black holes
// swallow a ship that stays in them.
class ChefaoHead : public BossFight {
 public:
  explicit ChefaoHead(const SceneContext& context);

  void Initialize() override;
  void Loading() override;
  void Start() override;
  void Loop(double milliseconds) override;

 private:
  std::vector<BossAction> Actions() override;
  void CloseAction() override;
  void StepBoss() override;
  void ShipTouches(std::string_view other, ContactPhase phase) override;
  void ShotHits(std::string_view other) override;

  void Bob(double distance);
  void LightLaser();
  void BeginSummon();
  void Summon();
  void DriveOffGunShip();
  void PullShip(std::string_view hole, ContactPhase phase);
  void SwallowShip();

  struct {
    HeadLevel level{};
    int log = 1;         // Counts the frames from one obstacle to the next.
    double eyeDir = -1;  // The laser's next jitter: up, or down.
    Point enemyShipPos;
    bool enemyShipCanShoot = true;
    double blackHoleTime = 0;
    std::string lastCollide;  // The black hole that pulled last.
    Swallow swallow;
  } var;

  ObstaclePool obstacles_{nerth};
};

}  // namespace game

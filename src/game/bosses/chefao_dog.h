#pragma once

#include "game/bosses/boss_fight.h"
#include "game/bosses/difficulty.h"
#include "game/bosses/weapons.h"

namespace game {

// The Dog walks to and fro, fires a sweeping gun, strikes with a claw and throws bombs.
class ChefaoDog : public BossFight {
 public:
  explicit ChefaoDog(const SceneContext& context);

  void Initialize() override;
  void Loading() override;

 private:
  std::vector<BossAction> Actions() override;
  void CloseAction() override;
  void StepBoss() override;
  void ShipTouches(std::string_view other, ContactPhase) override;

  BossAction Walk(bool hasRoom, const char* animation, double step);
  void Fire();
  void Strike();
  void Throw();

  struct {
    DogLevel level{};
    SweepingGun gun;
  } var;
};

}  // namespace game

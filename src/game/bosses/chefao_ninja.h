#pragma once

#include <array>

#include "game/bosses/boss_fight.h"
#include "game/bosses/difficulty.h"
#include "game/bosses/weapons.h"

namespace game {

// The Ninja fires a sweeping weapon, calls in enemy ships, throws bombs and jumps on the ship.
class ChefaoNinja : public BossFight {
 public:
  static constexpr int kSlotCount = 5;

  explicit ChefaoNinja(const SceneContext& context);

  void Initialize() override;
  void Loading() override;

 private:
  std::vector<BossAction> Actions() override;
  void CloseAction() override;
  void StepBoss() override;
  void ShipTouches(std::string_view other, ContactPhase phase) override;
  void ShotHits(std::string_view other) override;
  bool MayShoot() const override { return !fight.shipExploded; }

  void DrawWeapon();
  void Fire();
  void Shoot(Point muzzle, double angle);
  void Summon();
  void Throw();
  void Jump();
  void ComeDown();
  void GoBack();
  void MoveNinja(Point offset, double time, nerth::Action then);

  struct {
    NinjaLevel level{};
    SweepingGun gun;
    std::array<bool, kSlotCount> spawnedShips{};
    bool moreDamage = false;  // From the top of a jump until the Ninja turns back.
  } var;
};

}  // namespace game

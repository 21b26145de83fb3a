#pragma once

#include "game/campaign/shield.h"
#include "game/scene.h"

namespace game::campaign {

// What hits cost the ship: its shield, then its spare lives, then the ship itself.
class Hull {
 public:
  Hull(const SceneContext& context, Shield& shield)
      : nerth_(context.nerth), global_(context.global), shield_(shield) {}

  void Start(bool haveItemBabyMode);
  bool IsDoomed() const { return var.explode; }
  bool IsExploded() const { return var.isExploded; }

  // One report of a contact with an obstacle.
  void Scrape(bool isEnergy, ContactPhase phase);
  // For a doomed ship. True once its explosion is over.
  bool StepExplosion();
  void StepGraceTime() { --var.shieldDelayRemove; }

 private:
  void Hit();
  void LoseLife();

  nerth::NerthAPI& nerth_;
  Global& global_;
  Shield& shield_;
  engine::Subscription vanishing_;
  struct {
    bool haveItemBabyMode = false;
    int count = 0;              // The damage of this contact.
    int shieldDelay = 0;        // Reports still to be passed over after a shield broke.
    int shieldDelayRemove = 0;  // Frames in which a hit costs no life.
    bool explode = false;
    bool isExploded = false;
    int EndGameDelay = 0;  // Frames since the explosion.
  } var;
};

}  // namespace game::campaign

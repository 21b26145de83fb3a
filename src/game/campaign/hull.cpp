/*
 * Turns contact reports into damage, and damage into the loss of a shield, a life or the ship.
 * Reports add up until they make a hit, which is charged to the first of these still there. Delays
 * after each loss keep one long contact from taking everything at once.
 */
#include "game/campaign/hull.h"

#include "game/campaign/catalogue.h"
#include "game/flight.h"

namespace game::campaign {
namespace {

constexpr int kDamageOfHit = 5;
constexpr int kReportsAfterShield = 15;
constexpr int kGraceAfterShield = 30;
constexpr int kGraceAfterLife = 15;
constexpr int kBlinks = 5;
constexpr double kBlinkTime = 100;
constexpr double kVanishTime = 100;
constexpr int kExplosionFrames = 30;

}  // namespace

void Hull::Start(bool haveItemBabyMode) {
  var.haveItemBabyMode = haveItemBabyMode;
  for (int life = 1; const auto& [id, position] : kLifeIcons) {
    if (global_.shipLifes >= life++) nerth_.Position.Set(id, position);
  }
}

void Hull::Scrape(bool isEnergy, ContactPhase phase) {
  // An energy report is a full hit by itself, while another obstacle needs five reports in one
  // contact.
  var.count += isEnergy ? kDamageOfHit : 1;
  if (phase == ContactPhase::kFinish) var.count = 0;
  if (var.shieldDelay > 0) {
    --var.shieldDelay;
  } else if (var.count >= kDamageOfHit) {
    Hit();
  }
}

void Hull::Hit() {
  if (shield_.IsUp()) {
    shield_.Drop();
    var.count = 0;
    var.shieldDelay = kReportsAfterShield;
    var.shieldDelayRemove = kGraceAfterShield;
    return;
  }
  // The shield was dealt with above, so a hit costs it even in the grace time or in baby mode.
  if (var.shieldDelayRemove > 0 || var.haveItemBabyMode) return;
  if (global_.shipLifes > 0) {
    LoseLife();
  } else {
    var.explode = true;
  }
}

void Hull::LoseLife() {
  ++global_.shipLooseLifes;
  // Going from 2 lives to 1 parks the icon at index 1. Lives beyond the icons have none to park.
  if (--global_.shipLifes < std::ssize(kLifeIcons)) {
    nerth_.Position.Set(kLifeIcons.at(global_.shipLifes).id, kParkPos);
  }
  var.count = 0;
  var.shieldDelayRemove = kGraceAfterLife;
  nerth_.Alpha.Set(kShip, 0);
  // Odd blinks show the ship and even ones hide it, so the number must be odd for it to end up
  // visible, here after 500 ms.
  for (int blink = 1; blink <= kBlinks; ++blink) {
    nerth_.Wait.Time(blink * kBlinkTime, [this, blink] { nerth_.Alpha.Set(kShip, blink % 2); });
  }
}

bool Hull::StepExplosion() {
  // The first call only starts the blast, the next 30 return false, and the one after them returns
  // true.
  if (var.isExploded) return var.EndGameDelay++ >= kExplosionFrames;
  var.isExploded = true;
  Explode(nerth_, kShip);
  // On the engine's clock, so that the ship goes with the blast even in a pause.
  vanishing_ = nerth_.Engine().clock.After(kVanishTime, [this] { nerth_.Object.Hide(kShip); });
  return false;
}

}  // namespace game::campaign

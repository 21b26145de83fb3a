/*
 * Raises, times and drops the ship's bubble. The saved item and a picked-up one share a single
 * state, and a flag tells them apart because only the picked-up one runs out.
 */
#include "game/campaign/shield.h"

#include "game/campaign/catalogue.h"

namespace game::campaign {
namespace {

constexpr int kShieldLifeTime = 20;
constexpr double kPickUpFadeTime = 500;
constexpr Point kButtonPos{450, 280};
constexpr double kButtonScale = 0.75;

}  // namespace

void Shield::Start(bool haveItemShield) {
  var.haveItemShield = haveItemShield;
  nerth_.Object.Hide(kShield);
  nerth_.Text.Set(kShieldSeconds, "");
  if (!haveItemShield) return;
  nerth_.Position.Set(kShieldButton, kButtonPos);
  nerth_.Scale.Set(kShieldButton, kButtonScale);
}

bool Shield::Shows() const { return nerth_.Object.IsHided(kShield) == false; }

bool Shield::RaiseItem() {
  // Refusing while a bubble is up keeps the item for later.
  if (!var.haveItemShield || var.itemShieldUsed || var.shield) return false;
  var.itemShieldUsed = true;
  var.normalShield = false;
  nerth_.Object.Hide(kShieldButton);
  Raise();
  return true;
}

void Shield::PickUp(std::string_view id) {
  // A pick-up touched under a bubble is left alone and does not extend the time.
  if (var.shield) return;
  var.normalShield = true;
  var.shieldCount = kShieldLifeTime * kFramesPerSecond;
  nerth_.Transition.Alpha(id, 0, kPickUpFadeTime);
  Raise();
}

void Shield::Raise() {
  var.shield = true;
  nerth_.Animation.Set(kShield, "activating");
  nerth_.Object.Show(kShield);
}

void Shield::Drop() {
  var.shield = false;
  // The object is not hidden here, so Shows can still be true when IsUp is already false.
  nerth_.Animation.Set(kShield, "deactivating");
}

void Shield::Step(bool holing) {
  if (var.shield) nerth_.Position.Set(kShieldSeconds, nerth_.Position.Get(kShip).value());
  // This comes before the text is set, so the call that ends the bubble also clears its seconds.
  if (var.shield && var.normalShield && var.shieldCount == 0) Drop();
  // The count only falls in this branch, so a swallow stops it as well as blanking the text.
  if (var.shield && var.normalShield && !holing) {
    nerth_.Text.Set(kShieldSeconds, var.shieldCount-- / kFramesPerSecond);
  } else {
    nerth_.Text.Set(kShieldSeconds, "");
  }
}

}  // namespace game::campaign

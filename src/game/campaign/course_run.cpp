#include "game/campaign/course_run.h"

#include "game/campaign/catalogue.h"

namespace game::campaign {
namespace {

constexpr double kCoinRemovalTime = 500;

}  // namespace

void CourseRun::Start(CourseKey key) {
  const auto saved = [this](const char* flag) { return nerth_.Function.GetInfo(flag).has_value(); };
  shield_.Start(saved("Shield"));
  turbo_.Start(saved("Turbo"));
  const bool haveItemBabyMode = IsBabyModeOn(nerth_);
  const bool haveItemKidsMode = saved("KidsModeActived");
  hull_.Start(haveItemBabyMode);
  helm_.Start(haveItemKidsMode);
  track_.Lay(key, haveItemBabyMode, haveItemKidsMode);
  // Start-up tries a tap, which leaves the turbo's flame lit.
  nerth_.Animation.Set(kShip, "default");
}

void CourseRun::Step() {
  const double step = helm_.Drag() - track_.Speed() * turbo_.SpeedFactor();
  track_.Scroll(step);
  if (!endRun_.HasBegun() && !hull_.IsExploded()) helm_.Movement(turbo_.IsOn());
  track_.StepBombs(turbo_.IsOn());
  track_.RushTrains(step);
  track_.Spin();
  if (StepShip()) {
    GiveLivesBack();
    GameplayLoad(false);
    return;
  }
  // A black hole can carry its prey over the line, which is no win.
  if (track_.IsAtEnd() && !helm_.IsHoling()) StepEndRun();
  hull_.StepGraceTime();
}

bool CourseRun::StepShip() {
  if (helm_.IsHoling() && helm_.StepSwallow()) return true;
  if (hull_.IsDoomed()) return hull_.StepExplosion();
  shield_.Step(helm_.IsHoling());
  turbo_.Step();
  return false;
}

void CourseRun::StepEndRun() {
  turbo_.Cut();
  if (!endRun_.HasBegun()) endRun_.Begin(shield_.IsUp());
  if (track_.Brake()) endRun_.Arrive(track_.RunToItem());
}

void CourseRun::Tap(std::string_view id) {
  if (endRun_.HasBegun()) return;
  if ((id == kShip || id == kShieldButton) && shield_.RaiseItem()) return;
  turbo_.Tap();
}

// Relighting the engine would put the alien back in a cockpit that it has left.
void CourseRun::Resume() {
  if (!endRun_.HasBegun()) turbo_.Stop();
}

void CourseRun::Meet(std::string_view other, ContactPhase phase) {
  if (nerth_.Prefab.Get(other) == kCoin.id) return CollectCoin(other, phase);
  if (endRun_.HasBegun()) return;

  const auto has = [&](const char* flag) { return nerth_.Info.Object(other).contains(flag); };
  if (has(kIsBombButton)) return nerth_.Frame.Set(other, kPressedButtonFrame);
  if (helm_.IsHoling() || hull_.IsDoomed()) return;
  if (has(kIsItemShield)) {
    shield_.PickUp(other);
  } else if (has(kIsBlackHole)) {
    helm_.Pull(other, phase);
  } else {
    hull_.Scrape(has(kIsEnergy), phase);
  }
}

// The coin is removed only later, so that the end of the contact still knows it for a coin.
void CourseRun::CollectCoin(std::string_view id, ContactPhase phase) {
  nerth_.Position.Set(id, kParkPos);
  if (phase == ContactPhase::kStart) {
    ++var.pickupCoins;
    nerth_.Sound.Play({.sound = "coinHit"});
  }
  nerth_.Wait.Time(kCoinRemovalTime,
                   [this, coin = std::string(id)] { nerth_.Object.Remove(coin); });
}

void CourseRun::GameplayLoad(bool win) {
  if (std::exchange(var.alreadyLoad, true)) return;
  if (win) global_.totalGainedCoins += var.pickupCoins;
  global_.Load(win);
}

}  // namespace game::campaign

/*
 * Plays the closing sequence of a won course. Begin flies the ship to its parking spot and raises
 * a flag on landing; Arrive, polled from outside, takes that flag and either calls won_ at once or
 * sends the alien out. From then on each step starts the next from its callback, ending in won_.
 */
#include "game/campaign/end_run.h"

#include "game/campaign/catalogue.h"

namespace game::campaign {
namespace {

constexpr Point kParkingSpot{100, 100};
constexpr Point kHatch{-10, 0};
constexpr Point kFall{0, 150};
constexpr Point kBeforeItem{-65, 0};

// In milliseconds.
constexpr double kFlightPerPixel = 5;
constexpr double kWalkPerPixel = 10;
constexpr double kOpeningTime = 1300;
constexpr double kFallTime = 1000;
constexpr double kRestTime = 500;

}  // namespace

void EndRun::Begin(bool withShield) {
  var.animationOnEnd = true;
  // The time grows with the distance, so the speed is the same from anywhere: 160 pixels take 160
  // * 5 = 800 ms.
  const double time = Length(kParkingSpot - nerth_.Position.Get(kShip).value()) * kFlightPerPixel;
  nerth_.Move.Position(kShip, kParkingSpot, time, [this] { var.canAnim = true; });
  if (withShield) nerth_.Move.Position(kShield, kParkingSpot, time);
}

void EndRun::Arrive(const std::optional<std::string>& runToItem) {
  // Taking the flag also clears it, so calls in later frames don't start the sequence again.
  if (!std::exchange(var.canAnim, false)) return;
  if (!runToItem) return won_();
  nerth_.Animation.Set(kShip, "leave");
  nerth_.Wait.Time(kOpeningTime, [this, item = *runToItem] { DropAlien(item); });
}

void EndRun::DropAlien(const std::string& item) {
  // With the ship parked at (100, 100), the alien appears at (90, 100) and lands at (90, 250).
  const Point hatch = nerth_.Position.Get(kShip).value() + kHatch;
  nerth_.Position.Set(kAlien, hatch);
  nerth_.Move.Position(kAlien, hatch + kFall, kFallTime, [this, item] {
    nerth_.Animation.Set(kAlien, "ground");
    nerth_.Wait.Time(kRestTime, [this, item] { WalkTo(item); });
  });
}

void EndRun::WalkTo(const std::string& item) {
  const Point from = nerth_.Position.Get(kAlien).value();
  const double distance = Length(nerth_.Position.Get(item).value() + kBeforeItem - from);
  nerth_.Animation.Set(kAlien, "walk");
  nerth_.Move.Position(kAlien, from + Point{distance, 0}, distance * kWalkPerPixel, [this] {
    nerth_.Animation.Set(kAlien, "idle");
    nerth_.Wait.Time(kRestTime, won_);
  });
}

}  // namespace game::campaign

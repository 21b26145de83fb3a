/*
 * Adds up what moves the ship and carries out its capture by a black hole. Contact reports store a
 * pull and count towards a swallow, and the next steering step spends that pull together with the
 * tilt. Once the count runs over, the swallow works on the ship, and on a shield that shows,
 * around the hole touched last.
 */
#include "game/campaign/helm.h"

#include <algorithm>

#include "game/campaign/catalogue.h"

namespace game::campaign {
namespace {

constexpr double kTurboSteering = 1.25;
constexpr int kReportsToSwallow = 45;
constexpr double kDragPerFrame = 0.25;
constexpr double kMostDrag = 5;

// By the reports of the contact.
constexpr PullStage kPullStages[] = {{37, 0.7}, {32, 0.5}, {27, 0.3},
                                     {20, 0.2}, {10, 0.1}, {5, 0.055}};

}  // namespace

// A quarter for each frame: 8 frames give 2, and from frame 20 on it stays at 5.
double Helm::Drag() const { return std::min(var.swallow.Frames() * kDragPerFrame, kMostDrag); }

void Helm::Pull(std::string_view hole, ContactPhase phase) {
  // The reset comes before the increment below, so in kids mode the count is 1 at every report and
  // cannot reach a swallow.
  if (phase == ContactPhase::kFinish || var.haveItemKidsMode) var.blackHoleTime = 0;
  const Point center = nerth_.Position.Get(hole).value();
  if (center.x < 0) return;

  var.lastCollide = hole;
  if (++var.blackHoleTime > kReportsToSwallow) var.holing = true;
  // Only the first report between two steering steps sets a pull. Later ones, even from another
  // hole, just add to the count.
  if (std::exchange(var.setPos, true)) return;
  var.pos = BlackHolePull(nerth_.Position.Get(kShip).value(), center,
                          PullFactor(kPullStages, var.blackHoleTime));
}

void Helm::Movement(bool turbo) {
  Point position = nerth_.Position.Get(kShip).value();
  position += var.pos + SteeringStep(var.lastGravity, kShipVelocity * (turbo ? kTurboSteering : 1),
                                     position, nerth_.Object.GetSize(kShip).value(),
                                     nerth_.Game.GetScreen("Android").limit);
  nerth_.Position.Set(kShip, position);
  if (shield_.Shows()) nerth_.Position.Set(kShield, position);
  var.pos = {};
  var.setPos = false;
}

bool Helm::StepSwallow() {
  if (var.swallow.Step()) return true;
  const Point hole = nerth_.Position.Get(var.lastCollide).value();
  var.swallow.Apply(nerth_, kShip, hole);
  if (shield_.Shows()) var.swallow.Apply(nerth_, kShield, hole);
  return false;
}

}  // namespace game::campaign

/*
 * Sets up a course from its content and moves it past the ship. Lay places the fixed things and
 * texts at once and queues the spawned ones. Scroll then shifts it all and hands the distance run
 * to the spawner, so the two must agree on runningMeters.
 */
#include "game/campaign/track.h"

#include <algorithm>
#include <cmath>

#include "game/campaign/courses.h"
#include "game/puzzles/codes.h"

namespace game::campaign {
namespace {

constexpr double kKidsSpeedFactor = 0.75;
constexpr double kBraking = 0.1;
constexpr Point kMetroEntrancePos{480, 160};

}  // namespace

void Track::Lay(CourseKey key, bool haveItemBabyMode, bool haveItemKidsMode) {
  // Everything below reads content_, so it has to be filled first.
  content_ = ContentOf(key);
  backdrop_.Lay(key);
  for (const Placement& placement : content_.placements) {
    if (!haveItemBabyMode || placement.kind != kCoin) Place(placement);
  }
  PlaceTexts(key);
  if (content_.station) PlaceStation(*content_.station);
  for (const BombLink& link : content_.bomb) bombs_.Add(link);

  if (HasMetroEntrance(key)) {
    nerth_.Position.Set(kMetroEntrance, kMetroEntrancePos);
  } else if (key.HeadStart() > 0) {
    // This must follow the placing, as it moves what already stands. It also adds the head start
    // to runningMeters, from which the spawner places what is still queued.
    ShiftObjects(-key.HeadStart());
  }
  if (haveItemKidsMode) var.trackSpeed *= kKidsSpeedFactor;
  ToFrontObjects();
}

void Track::Place(const Placement& placement) {
  if (placement.kind.copies == kSpawned) return spawner_.QueueSpawn(placement);
  nerth_.Position.Set(placement.id, placement.position);
  // Remembered so that RushTrains can move them apart from the rest.
  if (placement.kind == kTrain) var.trains.push_back(placement.id);
  if (placement.kind == kIPhoneTutorial) {
    nerth_.Object.FlipImage(placement.id, nerth::Flip::kHorizontal);
  }
}

void Track::PlaceTexts(CourseKey key) {
  // Lets Scroll leave the texts alone in a course that has none.
  var.texted = !content_.messages.empty() || !content_.digits.empty();
  for (const auto& [id, text, position] : content_.messages) {
    nerth_.Text.Set(id, text);
    nerth_.Position.Set(id, position);
  }

  // Blanked first, so that a course without digits shows none.
  for (int number = 1; number <= kCodeLength; ++number) nerth_.Text.Set(DigitId(number), "");
  if (content_.digits.empty()) return;
  // The digits are given away, but not their order.
  Code code = kCodes.at(CodebreakerLevel(key) - 1);
  // Sorts a copy: a code of 4, 1, 3, 2 is shown as 1, 2, 3, 4, and kCodes keeps its order.
  std::ranges::sort(code);
  for (int number = 1; number <= kCodeLength; ++number) {
    nerth_.Text.Set(DigitId(number), code.at(number - 1));
    // A course that gives any digits must place all kCodeLength of them, or at() throws.
    nerth_.Position.Set(DigitId(number), content_.digits.at(number - 1));
  }
}

void Track::PlaceStation(Point position) {
  nerth_.Position.Set(kEstacao1.id, position - Point{279, 0});
  nerth_.Position.Set(kEstacao2.id, position + Point{270.5, 0});
}

void Track::Scroll(double step) {
  ShiftObjects(step);
  if (var.texted) nerth_.Position.SetForAllTexts({step, 0}, kRelative);
  backdrop_.Recycle();
  // The shift above has already updated runningMeters. New objects would cover the ship and the
  // controls, so the order is restored whenever a bucket came in.
  if (spawner_.Step(var.runningMeters)) ToFrontObjects();
}

void Track::ShiftObjects(double step) {
  nerth_.Position.SetForAllObjects({step, 0}, kRelative, shipGroup_);
  // Steps to the left are negative, but the distance run still has to grow.
  var.runningMeters += std::abs(step);
}

void Track::RushTrains(double step) {
  for (const std::string& train : var.trains) {
    const double x = nerth_.Position.Get(train).value().x;
    // The extra step applies only inside this stretch, both ends included; elsewhere a train just
    // scrolls with the course.
    if (x >= kRushTo && x <= kRushFrom) nerth_.Position.Set(train, {step, 0}, kRelative);
  }
}

bool Track::Brake() {
  // Stopping at exactly 0 makes the comparison below reliable. From 0.25 the speed goes to 0.15,
  // 0.05 and 0, so the third call returns true.
  var.trackSpeed = std::max(var.trackSpeed - kBraking, 0.0);
  return var.trackSpeed == 0;
}

// Whatever is spawned lies in front of everything, until this.
void Track::ToFrontObjects() {
  // Each goes to the front in turn, so a later one ends up over an earlier one.
  for (const char* id :
       {kShip, kShield, kShieldSeconds, kMetroEntrance, kLaneRails[0].id, kLaneRails[1].id,
        kTurboBar, kLifeIcons[0].id, kLifeIcons[1].id, kShieldButton, "pauseGameplay"}) {
    nerth_.Object.ToFront(id);
  }
}

}  // namespace game::campaign

/*
 * Plays a boss fight to its result through tilt and taps. In each frame the pilot either rams the
 * boss or looks at the hazards, flies each possible goal ahead in thought, and steers for the one
 * that costs least while tapping to fire. The loop in PlayToResult runs one frame after each turn,
 * so positions remembered from the last turn are one frame old and their differences serve as
 * speeds.
 */
#include "bosses/boss_pilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr int kFrameLimit = 6000;
constexpr Point kEmptySpot{240, 300};
// Pixels a frame, on each axis by itself.
constexpr double kShipSpeed = 10;
constexpr double kShotSpeed = 24;
// Frames to foresee, in which the ship can cover 140 pixels on an axis and a shot 336.
constexpr int kLookAhead = 14;
// A thing that has moved further than this in one frame was put there.
constexpr double kJump = 45;

struct Tactics {
  std::string_view scene;
  std::string_view ship;
  std::string_view boss;
  Point post;  // Where the ship fires from when nothing is in the way.
};

constexpr Tactics kTactics[] = {
    {"chefaoDog", "shipDog", "dog", {260, 275}},
    {"chefaoHead", "shipHead", "head", {20, 180}},
    {"chefaoNinja", "shipNinja", "ninja", {20, 225}},
};

// Returns a reference into the constant table, so it stays valid for as long as a Pilot keeps it.
// Throws when the current scene is not one of the fights.
const Tactics& TacticsFor(const Play& play) {
  for (const Tactics& tactics : kTactics) {
    if (tactics.scene == play.CurrentScene()) return tactics;
  }
  throw std::logic_error(play.CurrentScene() + " is no fight");
}

struct Hazard {
  Point position;
  Point velocity;
  nerth::Size size;
  double cost;  // Of each frame in touch with it.
};

// A box or an asteroid hurts once and little, but a black hole can end the fight.
double Danger(std::string_view id) {
  if (id.starts_with("ninjaBlackHole")) return 8;
  return id.starts_with("ninjaBox") || id.starts_with("ninjaAsteroid") ? 0.5 : 2;
}

// As much of an offset as the ship can fly in one frame.
Point StepToward(Point offset) {
  return {std::clamp(offset.x, -kShipSpeed, kShipSpeed),
          std::clamp(offset.y, -kShipSpeed, kShipSpeed)};
}

class Pilot {
 public:
  explicit Pilot(Play& play) : play_(play), tactics_(TacticsFor(play)) {}

  void Attack() {
    const std::vector<Hazard> hazards = Look();
    Point best;
    double least = std::numeric_limits<double>::infinity();
    for (const Point goal : Goals()) {
      const double cost = Cost(goal, hazards);
      // The post is the first goal and the comparison is strict, so the ship stays with it unless
      // another goal is really cheaper.
      if (cost < least) std::tie(best, least) = std::pair(goal, cost);
    }
    FlyToward(best);
    // Taps in every frame and leaves it to the ship's reload to drop those that come too soon.
    play_.device.Tap(kEmptySpot);
  }

  void Ram() { FlyToward(play_.At(tactics_.boss)); }

 private:
  void FlyToward(Point goal) {
    const Point step = StepToward(goal - play_.At(tactics_.ship));
    // A full step of 10 tilts the device by 0.5 from level, against the sign of the step, and a
    // step of zero holds it level.
    play_.device.Tilt(engine::kLevelTilt - step / (2 * kShipSpeed));
  }

  // The post and a grid of 13 rows by 4 columns, 53 goals in all.
  std::vector<Point> Goals() const {
    std::vector<Point> goals{tactics_.post};
    for (int y = 40; y <= 280; y += 20) {
      for (const int x : {20, 70, 150, 260}) goals.emplace_back(x, y);
    }
    return goals;
  }

  std::vector<Hazard> Look() {
    std::vector<Hazard> hazards;
    const nerth::FrameworkState& state = play_.nerth.State();
    for (const auto& bullet : state.bullets.Live()) {
      // The ship's own shots have another name and are no hazard.
      if (bullet.name != "shoot") continue;
      const Point velocity = engine::Direction(bullet.picture->rotation) * kShotSpeed;
      hazards.push_back({bullet.picture->position, velocity, {40, 24}, 4});
    }
    for (const auto& [id, object] : state.core.objects) {
      if (!object.physics || object.scene != tactics_.scene || id == tactics_.ship) continue;
      // The position must be stored before the check for parked objects below. Otherwise an object
      // that comes back would be compared with a place it left long ago.
      Point velocity = object.position - std::exchange(lastSeen_[id], object.position);
      if (engine::Length(velocity) > kJump) velocity = {};
      if (object.position.x < -200 || object.position.y < -200) continue;
      hazards.push_back({object.position, velocity, object.physics->parameters.size, Danger(id)});
    }
    return hazards;
  }

  // Adds a hazard's cost for each foreseen frame in which it overlaps the ship, plus a little for
  // distance from the post. Straying 100 pixels costs 1.5, less than one frame in touch with the
  // boss at 2.
  double Cost(Point goal, const std::vector<Hazard>& hazards) const {
    constexpr nerth::Size kShipWithMargin{100, 48};
    constexpr double kCostOfStraying = 0.015;  // A pixel.
    double cost = engine::Length(goal - tactics_.post) * kCostOfStraying;
    Point ship = play_.At(tactics_.ship);
    for (int frame = 1; frame <= kLookAhead; ++frame) {
      // Uses the same step as FlyToward, so the forecast follows the path that the ship would be
      // steered along.
      ship += StepToward(goal - ship);
      for (const Hazard& hazard : hazards) {
        const Point place = hazard.position + hazard.velocity * frame;
        if (place.x < 0) continue;
        const Point gap = place - ship;
        // Two boxes overlap when their centres are closer than half their summed sizes on both
        // axes. For a shot of 40 by 24 that is 70 by 36.
        const nerth::Size reach = (hazard.size + kShipWithMargin) / 2;
        if (std::abs(gap.x) < reach.x && std::abs(gap.y) < reach.y) cost += hazard.cost;
      }
    }
    return cost;
  }

  Play& play_;
  const Tactics& tactics_;
  nerth::IdMap<Point> lastSeen_;
};

// Needs a fight as the current scene. A new Pilot for each fight starts with no remembered
// positions.
void PlayToResult(Play& play, void (Pilot::*turn)()) {
  Pilot pilot(play);
  // A copy, because the scene's name is needed after the scene has changed.
  const std::string fight = play.CurrentScene();
  for (int frame = 0; frame < kFrameLimit && play.CurrentScene() == fight; ++frame) {
    (pilot.*turn)();
    play.Frames(1);
  }
  play.device.Tilt(engine::kLevelTilt);
  ASSERT_TRUE(play.WaitFor("endgame")) << fight << " did not end";
}

}  // namespace

void WinFight(Play& play) { PlayToResult(play, &Pilot::Attack); }

void LoseFight(Play& play) { PlayToResult(play, &Pilot::Ram); }

}  // namespace game

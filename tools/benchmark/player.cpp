/*
 * Plays the game by script through any runner, so that benchmarks in memory and in a window
 * measure the same play. The constructor runs the game until it has started; after that each kind
 * of play gives `Play` a scene and a steering function. `Play` enters the scene, then steers, runs
 * one frame, checks the scene and calls the observer, over and over. The chosen course is kept in
 * the player and reaches the game only in `Enter`, so it has to be chosen first. Whatever departs
 * from the plan is thrown as a `std::runtime_error`.
 */
#include "tools/benchmark/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "campaign/route.h"
#include "engine/folders.h"
#include "game/campaign/catalogue.h"
#include "game/challenges.h"
#include "game/config.h"
#include "game/scene.h"

namespace bench {
namespace {

namespace campaign = game::campaign;

constexpr double kLongestStartUp = 10'000;
// The first frames of a scene belong to the switch.
constexpr int kSettlingFrames = 3;

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw std::runtime_error(std::string(complaint));
}

}  // namespace

engine::EngineOptions OptionsFor(const engine::TemporaryFolder& documents) {
  return {.content = game::application,
          .assets = engine::FindAssetFolder("orvinal"),
          .documents = documents.Path()};
}

Player::Player(engine::Runner& runner) : runner_(runner), game_(runner.GetEngine(), {}) {
  Require(runner_.RunUntil([this] { return game_.HasStarted(); }, kLongestStartUp),
          "the game did not start");
}

void Player::Enter(std::string_view scene) {
  // A scene that is no challenge gives null here, and then the world and level come from the
  // chosen course. They are set before `Load`, so that the scene finds them when it loads.
  const game::Challenge* const challenge = game::FindChallenge(scene);
  game_.global.world = challenge ? challenge->world : course_.world;
  game_.global.level = challenge ? game::kLevelCount : course_.level;
  game_.global.part = course_.part;
  game_.nerth.Scene.Load(scene);
  Require(game_.nerth.Scene.GetCurrent() == scene, fmt::format("{} did not load", scene));
}

void Player::Choose(CourseKey course) { course_ = course; }

void Player::WaitInMenu(const Observer& observer) {
  const auto wait = [](int) { return true; };
  Play("mainmenu", wait, observer);
}

void Player::FightSkull(const Observer& observer) {
  constexpr double kNearlyBeaten = 5;
  constexpr engine::Vec2 kEmptySpot{240, 300};
  // The height swings between 40 and 280, and a full sweep takes about 75 frames (2π × 12). The
  // bar is read before each frame, and the play stops at 5 or less: if the Skull were beaten and
  // the scene changed, `Play` would throw.
  const auto attack = [&](int frame) {
    // Put there, not steered, so that no black hole gets hold of it.
    game_.nerth.Position.Set("shipHead", {120, 160 + 120 * std::sin(frame / 12.0)});
    runner_.Tap(kEmptySpot);
    return game_.nerth.Bar.Get("bossBarHead").value() > kNearlyBeaten;
  };
  game_.nerth.Function.SetInfo(game::kBabyModeKey, true);
  Play("chefaoHead", attack, observer);
}

void Player::Fly(CourseKey course, const Observer& observer) {
  const campaign::Route route = campaign::FindRoute(course);
  // A course without a route fails here, before its scene is entered.
  Require(route.failure.empty(), route.failure);
  const auto follow = [&](int frame) {
    // Frames count from 1, so the first height steered to is `heights[1]`, and a route of 100
    // heights is flown for 99 frames.
    if (frame >= std::ssize(route.heights)) return false;
    SteerTo(route.heights[frame]);
    return true;
  };
  Choose(course);
  Play("gameplay", follow, observer);
}

void Player::Play(std::string_view scene, const std::function<bool(int)>& steer,
                  const Observer& observer) {
  Enter(scene);
  // The steering may end the play before a frame is run, the observer only after one. The observer
  // is first called after frame 3.
  for (int frame = 1; steer(frame); ++frame) {
    runner_.RunFrames(1);
    Require(game_.nerth.Scene.GetCurrent() == scene, "the scene ended early");
    if (frame >= kSettlingFrames && !observer()) break;
  }
  // A failure that the dispatcher recorded does not stop the loop, so it is looked up here, before
  // the caller can use its figures.
  const std::string& failure = game_.nerth.State().core.dispatcher.LastFailure();
  Require(failure.empty(), failure);
}

void Player::SteerTo(double height) {
  constexpr double kPixelsPerTilt = 20;
  // The further the ship is from the height, the more it tilts, up to the fair limit either way.
  // Within that limit, a difference of 10 adds 10 / 20 = 0.5 to the level tilt.
  const double climb = std::clamp(game_.nerth.Position.Get(campaign::kShip).value().y - height,
                                  -campaign::kFairSteering, campaign::kFairSteering);
  runner_.Tilt(engine::kLevelTilt + engine::Vec2{0, climb / kPixelsPerTilt});
}

}  // namespace bench

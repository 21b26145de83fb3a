#pragma once

#include <functional>

#include "engine/runner.h"
#include "engine/temporary_folder.h"
#include "game/campaign/course_content.h"
#include "game/game.h"

namespace bench {

using game::campaign::CourseKey;

// The default device, with a fixed seed.
engine::EngineOptions OptionsFor(const engine::TemporaryFolder& documents);

// Starts the game on a runner that outlives it, and plays it. It throws if the game does not go as
// planned, so that a figure is never that of something else.
class Player {
 public:
  // Called when the scene has settled, and then after every frame. False ends the play early.
  using Observer = std::function<bool()>;

  explicit Player(engine::Runner& runner);

  // At the last level of a challenge, or in the course that was last chosen.
  void Enter(std::string_view scene);
  void Choose(CourseKey course);

  void WaitInMenu(const Observer& observer);
  // Sweeps up and down and keeps firing, unhurt, until the Skull is nearly beaten.
  void FightSkull(const Observer& observer);
  // Takes every coin and clears every obstacle, as far as the end run.
  void Fly(CourseKey course, const Observer& observer);

 private:
  // `steer` comes before each frame, with its number, and is false when the play is over.
  void Play(std::string_view scene, const std::function<bool(int)>& steer,
            const Observer& observer);
  void SteerTo(double height);

  engine::Runner& runner_;
  game::Game game_;
  CourseKey course_;
};

}  // namespace bench

/*
 * Ties a course run to the engine's scene events. The chosen course in the shared state decides
 * what is cached and started, contacts of the ship go on to the run, and the pause panel's buttons
 * pause, retry or leave. Pausing itself goes through the engine, whose Pause event then updates
 * the panel and the run.
 */
#include "game/campaign/gameplay.h"

#include <fmt/format.h>

#include "game/campaign/cache_list.h"
#include "game/campaign/hand_over.h"
#include "game/routes.h"

namespace game::campaign {
namespace {

constexpr double kPauseButtonRow = 220;

}  // namespace

Gameplay::Gameplay(const SceneContext& context) : Scene(context) {
  // The context is captured by value because the callback is called after this constructor's
  // parameter is gone.
  global.Load = [context](bool win) { LeaveCourse(context, win); };
  global.GetGameInfo = ChallengesByLevel;
}

void Gameplay::Cache() {
  nerth.Cache(CacheList(ChosenCourse(global), global.shipLifes));
  nerth.Cache(pausePanel_.Ids());
  for (const ItemAt& rail : kLaneRails) nerth.Cache(rail.id);
}

void Gameplay::Start() {
  const auto& [worldLine, levelLine, partLine] = kPauseLines;
  nerth.Text.Set(worldLine.id, fmt::format("World   {}", global.world));
  nerth.Text.Set(levelLine.id, fmt::format("Level   {}", global.level));
  // The number after the slash is the world's, so part 2 in world 3 reads "Part   2 / 3".
  nerth.Text.Set(partLine.id, fmt::format("Part   {} / {}", global.part, global.world));
  nerth.Gravity.Set(false);
  run_->Start(ChosenCourse(global));
  nerth.Sound.Play({.sound = "gameplayBackground", .volume = 0.5, .loop = true});
}

void Gameplay::Collider(std::string_view name, std::string_view other, ContactPhase phase) {
  // Lasting contacts are reported through a pause too, and must not wear the ship down.
  if (phase == ContactPhase::kStay && nerth.Pause.Get()) return;
  // Only contacts reported with the ship as the first name count; the rest are dropped.
  if (name == kShip) run_->Meet(other, phase);
}

void Gameplay::Button(std::string_view id, bool) {
  if (id == pausePanel_.pause) nerth.Pause.Set(!nerth.Pause.Get());
  if (id == pausePanel_.retry) {
    run_->GiveLivesBack();
    nerth.Scene.Load(ToCourseCard());
  }
  if (id == pausePanel_.menu) nerth.Scene.Load(BackToLevelSelect());
}

void Gameplay::Pause(PauseState state) {
  pausePanel_.Show(state, kPauseButtonRow);
  for (const auto& [id, position] : kPauseLines) {
    // Any state other than paused parks the lines out of the way.
    nerth.Position.Set(id, state == PauseState::kPaused ? position : kParkPos);
    nerth.Object.ToFront(id);
  }
  if (state == PauseState::kUnpaused) run_->Resume();
}

void Gameplay::System(SystemEvent event) {
  // The game is paused before the event is passed on, so the course doesn't run on meanwhile.
  nerth.Pause.Set(true);
  global.FullAds(event);
}

}  // namespace game::campaign

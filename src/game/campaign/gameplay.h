/*
 * Declares the scene that plays one ship course, forwarding frames, tilts and taps straight to the
 * course run. The run is created in Initialize, which has to come before Start and the input and
 * frame handlers.
 */
#pragma once

#include <optional>

#include "game/campaign/course_run.h"
#include "game/pause_panel.h"
#include "game/scene.h"

namespace game::campaign {

// The ship course of the shared world, level and part.
class Gameplay : public Scene {
 public:
  explicit Gameplay(const SceneContext& context);

  void Loading() override { CreateCatalogue(nerth, pausePanel_); }
  void Initialize() override { run_.emplace(SceneContext{nerth, global}); }
  void Cache() override;
  void Start() override;
  void Loop(double) override { run_->Step(); }
  void Accelerate(Point tilt) override { run_->Tilt(tilt); }
  void Touch(Point, std::string_view id) override { run_->Tap(id); }
  void Collider(std::string_view name, std::string_view other, ContactPhase phase) override;
  void Button(std::string_view id, bool locked) override;
  void Pause(PauseState state) override;
  void System(SystemEvent event) override;

 private:
  PausePanel pausePanel_{nerth, "Gameplay"};
  // Empty until Initialize fills it; the handlers dereference it without checking.
  std::optional<CourseRun> run_;
};

}  // namespace game::campaign

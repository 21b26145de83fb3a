/*
 * Joins the timed loader with the game queries and overrides the loader's steps for probes,
 * listeners and overlays.
 */
#pragma once

#include <string>

#include "nerth/common/earlier/timed_loader.h"
#include "nerth/common/game_queries.h"
#include "nerth/earlier/before_new_animation/object_group.h"

namespace nerth::earlier::before_new_animation {

// One frame listener calls `Loop`, syncs the bodies and tells of lasting contacts.
class GameGroup : public TimedLoader<ObjectGroup, ObjectDefinition>, public GameQueries {
 public:
  GameGroup(FrameworkState& state, Rankings& rankings, ObjectGroup& objects)
      : TimedLoader(state, rankings, objects), GameQueries(state.core), state_(state) {}

 private:
  void Probe(const std::string& scene) override {
    state_.probes.TryAll(scene, PhysicsSceneProbes());
  }
  void Listen() override;
  void MakeOverlays() override;

  void onLoop();

  // onLoop takes the delay, contacts and bodies from here. It is a reference, so the state must
  // outlive the group.
  FrameworkState& state_;
};

}  // namespace nerth::earlier::before_new_animation

/*
 * Adapts the full loader to this framework by supplying its configuration, probing, effect,
 * advert, listening and closing steps. Objects are made through the object group and the first
 * scene is entered through the scene group.
 */
#pragma once

#include <string>

#include "nerth/common/full_loader.h"
#include "nerth/common/game_queries.h"
#include "nerth/common/listener_set.h"
#include "nerth/earlier/before_new_loader/object_group.h"
#include "nerth/earlier/before_new_loader/scene_group.h"

namespace nerth::earlier::before_new_loader {

// Start-up makes a picture of every image, and ends by entering the first scene.
class GameGroup : public FullLoader, public PresetGameQueries {
 public:
  // The loader gets the state's own factory, so its id check covers lines as well as objects.
  GameGroup(FrameworkState& state, Rankings& rankings, ObjectGroup& objects, SceneGroup& scenes)
      : FullLoader(state, state.factory, rankings, kUnitsPerScene),
        PresetGameQueries(state.core),
        state_(state),
        objects_(objects),
        scenes_(scenes) {}

 private:
  void CompleteConfiguration() override { earlier::CompleteConfiguration(core_); }
  void Probe(const std::string& scene) override {
    state_.probes.TryAll(scene, MovementSceneProbes());
  }
  void MakeEffectObject(EffectCopyPlan copy) override;
  void Listen() override;
  void SetUpAdverts() override;
  void Finish() override;

  void onTimer();
  void onCollider(const engine::Contact& contact);

  // Outside builds, its overlays keep a callback to this group, which must therefore still exist
  // when the panel loads a scene.
  FrameworkState& state_;
  ObjectGroup& objects_;
  SceneGroup& scenes_;
  // Initialised from `state_`, so it must stay declared below it.
  ListenerSet listeners_{state_};
};

}  // namespace nerth::earlier::before_new_loader

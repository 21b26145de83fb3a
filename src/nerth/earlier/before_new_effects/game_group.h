/*
 * Fills in the steps that the plain loader leaves open: probing scenes, making effect copies,
 * listening and making overlays. It works on the shared state and on the object group, and owns
 * neither.
 */
#pragma once

#include <string>
#include <vector>

#include "nerth/common/earlier/plain_loader.h"
#include "nerth/common/game_queries.h"
#include "nerth/common/overlays.h"
#include "nerth/earlier/before_new_effects/object_group.h"

namespace nerth::earlier::before_new_effects {

// The one plain start-up that knows the screen presets and the `advanced` options.
class GameGroup : public PlainLoader, public PresetGameQueries {
 public:
  // Both references are kept, so the state and the object group must outlive this one.
  GameGroup(FrameworkState& state, Rankings& rankings, ObjectGroup& objects)
      : PlainLoader(state, rankings),
        PresetGameQueries(state.core),
        state_(state),
        objects_(objects) {}

 private:
  void Probe(const std::string& scene) override {
    state_.probes.TryAll(scene, PhysicsSceneProbes());
  }
  void MakeEffectObject(EffectCopyPlan copy) override;
  void Listen() override;
  void MakeOverlays() override;

  FrameworkState& state_;
  ObjectGroup& objects_;
  // Filled by `MakeOverlays` and held for as long as the group lives.
  std::vector<Nodes> outlines_;
};

}  // namespace nerth::earlier::before_new_effects

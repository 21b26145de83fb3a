#pragma once

#include <string>

#include "nerth/common/earlier/timed_loader.h"
#include "nerth/common/game_queries.h"
#include "nerth/earlier/before_new_collider/object_group.h"

namespace nerth::earlier::before_new_collider {

// Start-up probes nothing, and listens for no contacts: moves find those.
class GameGroup : public TimedLoader<ObjectGroup, ObjectDefinition>, public GameQueries {
 public:
  GameGroup(FrameworkState& state, Rankings& rankings, ObjectGroup& objects)
      : TimedLoader(state, rankings, objects), GameQueries(state.core), collider_(state.collider) {}

 private:
  // Nothing is probed.
  void Probe(const std::string& /*scene*/) override {}
  void RestoreUnlocks() override;
  void Listen() override;

  BoxCollider& collider_;
};

}  // namespace nerth::earlier::before_new_collider

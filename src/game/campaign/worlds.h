/*
 * Declares the scene in which the player picks a world, which is passed on through the shared
 * global state.
 */
#pragma once

#include "game/scene.h"

namespace game::campaign {

// The world select.
class Worlds : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override {}
  void Loading() override;
  void Start() override;
  void Button(std::string_view id, bool locked) override;
  void System(SystemEvent event) override { global.FullAds(event); }
};

}  // namespace game::campaign

#pragma once

#include "game/scene.h"

namespace game {

// The Baby Mode switch, which is saved at once.
class Options : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override {}
  void Loading() override;
  void Start() override;
  void Touch(Point position, std::string_view id) override;
  void Button(std::string_view id, bool locked) override;
  void System(SystemEvent event) override { global.FullAds(event); }
};

}  // namespace game

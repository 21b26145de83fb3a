#pragma once

#include "game/scene.h"

namespace game::campaign {

// The card that names a course for a second before it starts.
class PreGameplay : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override { var = {}; }
  void Loading() override;
  void Start() override;
  void Loop(double milliseconds) override;
  void System(SystemEvent event) override { global.FullAds(event); }

 private:
  void ShowRow(std::string_view word, const std::string& value, double y);

  struct {
    bool sendLoad = false;
  } var;
};

}  // namespace game::campaign

#pragma once

#include "game/scene.h"

namespace game {

// The result screen after every challenge. A win unlocks and saves the next level.
class EndGame : public Scene {
 public:
  explicit EndGame(const SceneContext& context);

  void Initialize() override { var = {}; }
  void Loading() override;
  void Start() override;
  void Loop(double) override {}
  void Button(std::string_view id, bool locked) override;

 private:
  void ShowWin();
  void ShowLoss();
  void GoToNextLevel();

  struct {
    bool win = false;
  } var;
};

}  // namespace game

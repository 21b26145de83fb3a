#pragma once

#include "game/scene.h"

namespace game {

// The first scene. It also defines the game's start hook and its measure of completion.
class MainMenu : public Scene {
 public:
  explicit MainMenu(const SceneContext& context);

  void Initialize() override;
  void Loading() override;
  void Start() override;
  void Loop(double) override {}
  void Touch(Point, std::string_view) override {}
  void Button(std::string_view id, bool locked) override;

 private:
  double GetGameComplete() const;
  void StartGame();

  struct {
    bool playSound = true;
  } var;
};

}  // namespace game

#pragma once

#include "game/challenges.h"
#include "game/scene.h"

namespace game {

// The level select. It holds the buttons of all seven challenges, and shows the chosen one's.
class Levels : public Scene {
 public:
  explicit Levels(const SceneContext& context);

  void Initialize() override;
  void Loading() override;
  void Start() override;
  void Button(std::string_view id, bool locked) override;

 private:
  void CreateButtons(int level);
  void PlaceStars();
  void Choose(const Challenge& challenge, int level);

  struct {
    bool playSound = false;
  } var;
};

}  // namespace game

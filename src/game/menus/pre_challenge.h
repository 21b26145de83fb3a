#pragma once

#include <string>

#include "game/scene.h"

namespace game {

// The intro before every challenge: a tutorial at level 1, and the level's number after that.
class PreChallenge : public Scene {
 public:
  explicit PreChallenge(const SceneContext& context);

  void Initialize() override { var = {}; }
  void Loading() override;
  void Start() override;
  void Loop(double milliseconds) override;
  void Button(std::string_view id, bool locked) override;
  void System(SystemEvent event) override { global.FullAds(event); }

 private:
  void StartDemonstration();
  void ShootAtBoss();

  // The demonstrations. Each step schedules the next, until the scene is left.
  void ConnectTheDots();
  void MemoryFuses(int step = 0);
  void ElementsAnimation();
  void DeliverStone();

  struct {
    std::string load;  // The challenge's scene.
    bool isBoss = false;
    bool exec = false;  // The demonstration has started.
    int current = 0;    // Corners of the dots' square that the line has reached.
    int lastShoot = 0;  // Frames since the ship's last shot.
  } var;
};

}  // namespace game

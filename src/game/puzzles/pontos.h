#pragma once

#include "game/puzzles/dot_layouts.h"
#include "game/puzzles/puzzle.h"

namespace game {

// Touch the dots round the guide picture in order. A wrong touch undoes one and costs a try.
class Pontos : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override { var = {}; }
  void Loading() override;
  void Cache() override;
  void Start() override;
  void Loop(double milliseconds) override;
  void Touch(Point position, std::string_view id) override;

 private:
  void SetupPoints();
  Point DotPosition(int dot) const;
  void ConnectNext();
  void ResetLast();
  void RevealPicture();
  void PointLoad(bool win) { LoadResultOnce(nerth, var.alreadyLoad, win); }

  struct {
    DotLayout stage;
    int totalPoints = 0;
    int pointTouched = 0;  // Dots connected, from the first.
    int tries = 0;
    bool finishGame = false;  // The shape is closed.
    double alphaObjects = 1;  // Falls on to -1, which leaves time to look at the picture.
    bool alreadyLoad = false;
  } var;
};

}  // namespace game

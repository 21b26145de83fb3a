#pragma once

#include <span>

#include "game/puzzles/puzzle.h"

namespace game {

// Watch the fuses light up, then touch them in the same order. One wrong touch loses.
class Fuziveis : public Scene {
 public:
  using Scene::Scene;

  void Initialize() override { var = {}; }
  void Loading() override;
  void Start() override;
  void Loop(double milliseconds) override;
  void Touch(Point position, std::string_view id) override;
  void System(SystemEvent event) override { global.FullAds(event); }

 private:
  void RunPhase(double milliseconds);
  void ShowNextFuse();
  void ShowWin(double milliseconds);
  void ShowLoss(double milliseconds);

  bool HasPassed(double period, double milliseconds);
  void LightNextFuse();
  void SetAllFuses(bool lit);
  void FusesLoad(bool win) { LoadResultOnce(nerth, var.alreadyLoad, win); }

  struct {
    std::span<const int> sequence;
    double initDelay = 3000;  // What is left of the countdown.
    bool play = false;        // It is the player's turn.
    bool online = false;      // Something is lit.
    std::size_t last = 0;     // Fuses of the sequence lit so far, in the showing or in the turn.
    double time = 0;          // Spent on the current step.
    bool over = false;        // A wrong fuse was touched.
    bool win = false;
    int animationTime = 0;    // Blinks on or off since the wrong touch.
    bool transition = false;  // The message has begun to fade in.
    bool alreadyLoad = false;
  } var;
};

}  // namespace game

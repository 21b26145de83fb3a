#pragma once

#include <array>

#include "game/pause_panel.h"
#include "game/puzzles/codes.h"
#include "game/puzzles/puzzle.h"

namespace game {

// Guess the code before the countdown ends. After a wrong guess the scene loads itself again, and
// its parameters carry the level on.
class Codebreaker : public Scene {
 public:
  explicit Codebreaker(const SceneContext& context);

  void Initialize() override { var = {}; }
  void Loading() override;
  void Start() override;
  void Loop(double milliseconds) override;
  void Button(std::string_view id, bool locked) override;
  void System(SystemEvent event) override;
  void Pause(PauseState state) override { panel_.Show(state); }

 private:
  using Counts = std::array<int, 2>;  // Exact, misplaced.

  void CreateWheels();
  void ShowValue(std::string_view id, int value);
  int ShownValue(std::string_view id) const;
  void ShowCounts(int row, Counts counts);
  void ShowTime();

  void TurnWheel(std::string_view arrow);
  void Submit();
  void ShowWrongGuess(double milliseconds);
  void ShowWin(double milliseconds);
  void CodebreakerLoad(bool win) { LoadResultOnce(nerth, var.alreadyLoad, win); }

  PausePanel panel_{nerth, "Codebreaker"};

  struct {
    double time = 0;  // Milliseconds left.
    Code code{};
    Code last{};  // The previous guess, and its counts.
    Counts info{};
    bool isRunning = false;  // The time and the code are already set.
    bool loose = false;      // A wrong guess is being shown.
    Code looseCode{};
    double looseTime = 0;
    bool win = false;
    double winTime = 0;
    bool transition = false;  // The message has begun to fade in.
    bool alreadyLoad = false;
  } var;
};

}  // namespace game

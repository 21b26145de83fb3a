/*
 * Runs a guessing game in which four wheels are set to a code before a countdown ends. `Submit`
 * scores the wheels and marks the guess as won or wrong, and `Loop` then shows the verdict for a
 * while before it leaves the scene. A wrong guess loads this same scene again, with the code, the
 * time left and the last guess as parameters, so `Start` must tell a fresh level from a continued
 * one. The wheels themselves hold the current guess, as the frames they show.
 */
#include "game/puzzles/codebreaker.h"

#include <cmath>

#include "game/numbered.h"
#include "game/puzzles/guess.h"
#include "game/widgets.h"

namespace game {
namespace {

constexpr double kFirstCountdown = 140 * kSecond;
constexpr double kCountdownCut = 10 * kSecond;  // For each further level.

constexpr int kWheelRow = 1;
constexpr int kPreviousRow = 2;
constexpr double kWheelY = 165;
constexpr double kPreviousY = 100;

// Shows 1 to `highest` by the frames of those numbers, and 0 by one more.
nerth::ObjectDefinition Dial(std::string id, std::string_view pictures, int highest,
                             Point position) {
  nerth::ObjectDefinition dial{
      .id = std::move(id), .image = Numbered(pictures, 1), .position = position};
  // For digits the frames run from 1 to 9 and then 0, so 0 is frame 10. `ShowValue` and
  // `ShownValue` rely on 0 being the last frame.
  for (int value = 2; value <= highest; ++value) dial.frame.push_back(Numbered(pictures, value));
  dial.frame.push_back(Numbered(pictures, 0));
  return dial;
}

nerth::ButtonDefinition Key(std::string id, const std::string& pictures, Point position) {
  return {.id = std::move(id),
          .release = pictures + "Off",
          .pressed = pictures + "On",
          .position = position};
}

}  // namespace

Codebreaker::Codebreaker(const SceneContext& context) : Scene(context) {
  // These names must match the parameters that `ShowWrongGuess` sends, or the value is lost
  // between two guesses.
  variables.Bind("code", var.code);
  variables.Bind("last", var.last);
  variables.Bind("time", var.time);
  variables.Bind("info", var.info);
  variables.Bind("isRunning", var.isRunning);
}

void Codebreaker::Loading() {
  CreateBackground(nerth, "codeBg", "codeBg");
  CreateWheels();
  for (const int row : {kWheelRow, kPreviousRow}) {
    const double y = row == kWheelRow ? kWheelY : kPreviousY;
    nerth.Object.New(Dial(Numbered("correct", row), "correct", kCodeLength, {315, y}));
    nerth.Object.New(Dial(Numbered("position", row), "position", kCodeLength, {350, y}));
  }
  nerth.Button.New(Key("submitCode", "codeBot", {423, 73}));
  nerth.Button.New(Key("exitCode", "codeExit", {420, 234}));
  nerth.Object.New({.id = "codeVidro", .image = "codeVidro", .position = {240, 132}});
  nerth.Text.New(Label("codeTime", "", 35, {425, 175}));
  nerth.Text.New(Outlined(Label("infoCodeBreaker", "", 35, {200, 120})));
  panel_.Create();
}

void Codebreaker::CreateWheels() {
  for (int wheel = 1; wheel <= kCodeLength; ++wheel) {
    const int x = 10 + 60 * wheel;
    nerth.Button.New(Key(Numbered("arrowUp", wheel), "codeArrow", {x, 222}));
    nerth.Button.New(Key(Numbered("arrowDw", wheel), "codeArrow", {x, 248}));
    nerth.Object.New(Dial(Numbered("number", wheel), "number", kDigitCount - 1, {x, kWheelY}));
    nerth.Object.New(Dial(Numbered("last", wheel), "number", kDigitCount - 1, {x, kPreviousY}));
  }
}

void Codebreaker::Start() {
  nerth.Sound.Play(ChallengeMusic());
  // True arrives here only from a reload after a wrong guess, and then the bound time and code are
  // kept.
  if (!std::exchange(var.isRunning, true)) {
    const std::size_t row = LevelIndex(global.level);
    // Row 0 gets 140 seconds, row 3 gets 110 and row 8 gets 60.
    var.time = kFirstCountdown - kCountdownCut * row;
    var.code = kCodes[row];
  }
  nerth.Text.Set("infoCodeBreaker", "");
  for (int wheel = 1; wheel <= kCodeLength; ++wheel) {
    // Both arrows use the same picture, so the lower one is turned upside down.
    nerth.Rotation.Rotate(Numbered("arrowDw", wheel), 180);
    ShowValue(Numbered("number", wheel), 0);
    ShowValue(Numbered("last", wheel), var.last[wheel - 1]);
  }
  ShowCounts(kWheelRow, {0, 0});
  ShowCounts(kPreviousRow, var.info);
  ShowTime();
}

void Codebreaker::ShowValue(std::string_view id, int value) {
  // A digit wheel has ten frames, so 0 shows frame 10. A count has five, so there 0 shows frame 5.
  nerth.Frame.Set(id, value == 0 ? *nerth.Frame.Total(id) : value);
}

int Codebreaker::ShownValue(std::string_view id) const {
  // Undoes `ShowValue`: on a digit wheel frame 7 gives 7, and frame 10 gives 10 % 10 = 0.
  return *nerth.Frame.Get(id) % *nerth.Frame.Total(id);
}

void Codebreaker::ShowCounts(int row, Counts counts) {
  ShowValue(Numbered("correct", row), counts[0]);
  ShowValue(Numbered("position", row), counts[1]);
}

void Codebreaker::ShowTime() {
  // Whole seconds, rounded down. The time goes on falling while a win is shown and may pass zero,
  // hence the lower bound.
  nerth.Text.Set("codeTime", std::max(0.0, std::floor(var.time / kSecond)));
}

void Codebreaker::Loop(double milliseconds) {
  var.time -= milliseconds;
  // The stage is lost as soon as the display would reach 0, even while a wrong guess is being
  // shown. A win is exempt. This branch can be reached on several frames, which `alreadyLoad`
  // absorbs.
  if (var.time < kSecond && !var.win) {
    CodebreakerLoad(false);
    return;
  }
  ShowTime();
  if (var.loose) {
    ShowWrongGuess(milliseconds);
  } else if (var.win) {
    ShowWin(milliseconds);
  }
}

void Codebreaker::ShowWrongGuess(double milliseconds) {
  // Starts the message once; it fades out again as soon as it has faded in. `ShowWin` can share
  // the flag, since a guess sets either `win` or `loose` and no second one is accepted.
  if (!std::exchange(var.transition, true)) {
    FadeInMessage(nerth, "infoCodeBreaker", "Wrong code!",
                  [this] { nerth.Transition.Alpha("infoCodeBreaker", 0, kMessageFadeTime); });
  }
  var.looseTime += milliseconds;
  if (var.looseTime <= kVerdictTime) return;
  nerth.Scene.Load({.scene = "codebreaker",
                    .parameters = {{"code", var.code},
                                   {"last", var.looseCode},
                                   {"time", var.time},
                                   {"info", var.info},
                                   {"isRunning", var.isRunning}}});
}

void Codebreaker::ShowWin(double milliseconds) {
  if (!std::exchange(var.transition, true)) FadeInMessage(nerth, "infoCodeBreaker", "You won!");
  var.winTime += milliseconds;
  if (var.winTime > kVerdictTime) CodebreakerLoad(true);
}

// A verdict's time stands still in a pause, so the panel must always answer then.
void Codebreaker::Button(std::string_view id, bool) {
  if (var.alreadyLoad) return;
  const bool paused = nerth.Pause.Get();
  const bool judged = var.loose || var.win;
  // During a verdict the panel answers only if the game is already paused, so a system pause can
  // be ended but a new one can't be started by button.
  if (paused || !judged) panel_.HandleButton(id);
  if (judged) return;

  if (id == "submitCode" && !paused) Submit();
  if (id == "exitCode") CodebreakerLoad(false);
  TurnWheel(id);
}

// A won stage has no time left to save, and the panel would offer ways to throw the win away.
void Codebreaker::System(SystemEvent) {
  if (!var.win) nerth.Pause.Set(true);
}

void Codebreaker::TurnWheel(std::string_view arrow) {
  for (int wheel = 1; wheel <= kCodeLength; ++wheel) {
    // The two comparisons give 1 for the up arrow, -1 for the down arrow and 0 for any other
    // button.
    const int step = (arrow == Numbered("arrowUp", wheel)) - (arrow == Numbered("arrowDw", wheel));
    const std::string id = Numbered("number", wheel);
    // Adding `kDigitCount` keeps the sum from going negative: from 0 down gives (0 - 1 + 10) % 10
    // = 9, and from 9 up gives 20 % 10 = 0.
    if (step != 0) ShowValue(id, (ShownValue(id) + step + kDigitCount) % kDigitCount);
  }
}

void Codebreaker::Submit() {
  Code guess;
  for (int wheel = 1; wheel <= kCodeLength; ++wheel) {
    guess[wheel - 1] = ShownValue(Numbered("number", wheel));
  }
  const auto [exact, misplaced] = ScoreGuess(var.code, guess);
  ShowCounts(kWheelRow, {exact, misplaced});
  if (exact == kCodeLength) {
    var.win = true;
    return;
  }
  var.loose = true;
  // Kept for the reload only. `var.last` still holds the guess before this one, which the upper
  // row goes on showing.
  var.looseCode = guess;
  var.info = {exact, misplaced};
}

}  // namespace game

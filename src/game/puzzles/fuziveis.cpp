/*
 * Shows a sequence of fuses and checks that the player repeats it. Loop counts down first and then
 * runs one phase a frame: each fuse is lit, held and put out until the sequence ends, and from
 * there Touch decides between `over` and `win`. The showing and the player's turn share `last`, so
 * it goes back to 0 between them. `online` holds back both the next fuse and the player's touches
 * until the lit one is out.
 */
#include "game/puzzles/fuziveis.h"

#include <cmath>

#include "game/numbered.h"
#include "game/puzzles/fuses.h"
#include "game/widgets.h"

namespace game {
namespace {

constexpr double kLitTime = 1000;
constexpr double kBlinkTime = 250;
constexpr int kBlinks = 10;
constexpr double kColumnWidth = 96;

std::string FuseId(int fuse) { return Numbered("fuzivel", fuse); }

}  // namespace

void Fuziveis::Loading() {
  const Point center = nerth.Game.GetCenterPosition();
  CreateBackground(nerth, "fuziveisBg", "fuziveisBg");
  for (int fuse = 1; fuse <= kFuseCount; ++fuse) {
    nerth::ObjectDefinition definition = Fuse(FuseId(fuse), fuse);
    definition.touch = true;
    nerth.Object.New(definition);
  }
  nerth.Text.New(Outlined(Label("infoFuziveis", "", 35, center)));
  nerth.Text.New(Outlined(Label("initFusesTime", "", 50, center)));
}

void Fuziveis::Start() {
  nerth.Sound.Play(ChallengeMusic());
  nerth.Text.Set("infoFuziveis", "");
  nerth.Text.Set("initFusesTime", var.initDelay / kSecond);
  for (int fuse = 1; fuse <= kFuseCount; ++fuse) {
    // Centres each fuse in its column: 48 for the first, 432 for the fifth.
    nerth.Position.Set(FuseId(fuse),
                       {kColumnWidth * (fuse - 0.5), nerth.Game.GetCenterPosition().y});
  }
  var.sequence = FuseSequence(global.level);
}

void Fuziveis::Loop(double milliseconds) {
  if (var.initDelay > 0) {
    // Rounds up, so that 1200 ms left reads 2 and the countdown never shows 0.
    nerth.Text.Set("initFusesTime", std::ceil(var.initDelay / kSecond));
  } else {
    RunPhase(milliseconds);
    nerth.Text.Set("initFusesTime", "");
  }
  var.initDelay -= milliseconds;
}

void Fuziveis::RunPhase(double milliseconds) {
  // The verdicts come before `online`, because both endings light the fuses themselves and would
  // otherwise be taken for a fuse to put out.
  if (var.over) {
    ShowLoss(milliseconds);
  } else if (var.win) {
    ShowWin(milliseconds);
  } else if (var.online) {
    if (HasPassed(kLitTime, milliseconds)) SetAllFuses(false);
  } else if (!var.play) {
    ShowNextFuse();
  }
}

void Fuziveis::ShowNextFuse() {
  if (var.last < var.sequence.size()) {
    LightNextFuse();
    return;
  }
  var.play = true;
  var.last = 0;
  var.time = 0;
}

void Fuziveis::ShowWin(double milliseconds) {
  if (!std::exchange(var.transition, true)) {
    SetAllFuses(true);
    FadeInMessage(nerth, "infoFuziveis", "You won!");
  }
  if (var.time > kVerdictTime) FusesLoad(true);
  var.time += milliseconds;
}

void Fuziveis::ShowLoss(double milliseconds) {
  if (!std::exchange(var.transition, true)) FadeInMessage(nerth, "infoFuziveis", "You lose!");
  // Asks again on each frame, since a request during a fade does nothing.
  if (var.animationTime == kBlinks) {
    FusesLoad(false);
  } else if (HasPassed(kBlinkTime, milliseconds)) {
    // The fuses are dark at the wrong touch, so the first blink lights them and the tenth leaves
    // them dark.
    SetAllFuses(!var.online);
    ++var.animationTime;
  }
}

void Fuziveis::Touch(Point, std::string_view id) {
  if (!var.play || var.over || var.win || var.online || id.empty()) return;
  if (id != FuseId(var.sequence[var.last])) {
    var.over = true;
    return;
  }
  LightNextFuse();
  // Has to be settled here: another touch with `last` at the end would read past the sequence.
  if (var.last == var.sequence.size()) {
    var.win = true;
    var.time = 0;
    var.online = false;
  }
}

// Adds a frame to the current step. What exceeds the period counts toward the next.
bool Fuziveis::HasPassed(double period, double milliseconds) {
  var.time += milliseconds;
  if (var.time <= period) return false;
  var.time -= period;
  return true;
}

void Fuziveis::LightNextFuse() {
  nerth.Frame.Set(FuseId(var.sequence[var.last++]), kLitFuse);
  var.online = true;
}

void Fuziveis::SetAllFuses(bool lit) {
  for (int fuse = 1; fuse <= kFuseCount; ++fuse) {
    nerth.Frame.Set(FuseId(fuse), lit ? kLitFuse : kDarkFuse);
  }
  var.online = lit;
}

}  // namespace game

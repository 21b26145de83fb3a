/*
 * Runs a connect-the-dots puzzle on a single count, `pointTouched`, which tells the dot that has
 * to come next. Touch moves the count forward and extends the line, or takes back one dot and a
 * try; once all dots are connected, the first has to be touched again to close the shape. Loop
 * then reveals the picture and asks for the win, or asks for the loss when no tries are left.
 */
#include "game/puzzles/pontos.h"

#include "game/numbered.h"
#include "game/widgets.h"

namespace game {
namespace {

// The dots are made once for all levels, so no layout may have more than this.
constexpr int kDotPool = 57;
constexpr int kTries = 10;
constexpr int kDarkFrame = 1;
constexpr int kLitFrame = 2;
constexpr double kGuideAlpha = 0.25;
constexpr double kAlphaStep = 0.025;

std::string DotId(int dot) { return Numbered("point", dot); }

}  // namespace

void Pontos::Loading() {
  CreateBackground(nerth, "pointBg", "pontosBg");
  for (const DotLayout& layout : DotLayouts()) {
    const std::string picture(layout.picture);
    nerth.Object.New({.id = picture, .image = picture});
  }
  for (int dot = 1; dot <= kDotPool; ++dot) {
    nerth.Object.New(
        {.id = DotId(dot), .image = "pontoDesligado", .frame = {"pontoLigado"}, .touch = true});
  }
  nerth.Object.New({.id = "firstPoint", .image = "sinalizador"});
  nerth.Line.New({.id = "pointLine", .width = 5});
  nerth.Text.New(Label("tryText", "Tries:", 22, {410, 295}));
  nerth.Text.New(Label("tryChance", "", 22, {460, 295}));
}

void Pontos::Cache() {
  nerth.Cache("pointBg");
  for (int dot = 1; dot <= kDotPool; ++dot) nerth.Cache(DotId(dot));
  nerth.Cache("firstPoint");
  // The stage has to be chosen before its picture can be named below.
  SetupPoints();
  nerth.Cache(var.stage.picture);
}

void Pontos::SetupPoints() {
  var.tries = kTries;
  var.stage = DotLayouts()[LevelIndex(global.level)];
}

void Pontos::Start() {
  nerth.Sound.Play(ChallengeMusic());
  SetupPoints();
  var.totalPoints = static_cast<int>(var.stage.dots.size());
  for (int dot = 1; dot <= var.totalPoints; ++dot) nerth.Position.Set(DotId(dot), DotPosition(dot));
  // Takes off the same `offSet` as DotPosition, which keeps the picture in line with its dots.
  nerth.Position.Set(var.stage.picture, nerth.Game.GetCenterPosition() + var.stage.pictureShift -
                                            Point{0, var.stage.offSet});
  nerth.Alpha.Set(var.stage.picture, kGuideAlpha);
  nerth.Position.Set("firstPoint", DotPosition(1));
  nerth.Text.Set("tryChance", var.tries);
}

Point Pontos::DotPosition(int dot) const {
  return var.stage.dots[dot - 1] + var.stage.dotShift - Point{0, var.stage.offSet};
}

void Pontos::Touch(Point, std::string_view id) {
  if (var.finishGame) return;
  const bool closing = var.pointTouched == var.totalPoints;
  // With 5 dots and 3 connected this expects dot 4, and with all 5 connected, dot 1 again. Any
  // other id, an empty one included, is a wrong touch.
  if (id != DotId(closing ? 1 : var.pointTouched + 1)) {
    ResetLast();
  } else if (closing) {
    nerth.Line.AddPoint("pointLine", DotPosition(1));
    var.finishGame = true;
  } else {
    ConnectNext();
  }
}

void Pontos::ConnectNext() {
  const int dot = ++var.pointTouched;
  nerth.Frame.Set(DotId(dot), kLitFrame);
  if (dot == 2) {
    nerth.Line.SetPoint("pointLine", 1, DotPosition(1));
    nerth.Line.SetPoint("pointLine", 2, DotPosition(2));
  } else if (dot > 2) {
    nerth.Line.AddPoint("pointLine", DotPosition(dot));
  }
}

void Pontos::ResetLast() {
  if (var.pointTouched > 0) {
    nerth.Frame.Set(DotId(var.pointTouched--), kDarkFrame);
    nerth.Line.RemoveLastPoint("pointLine");
  }
  // Touches still arrive while the loss fades out, so the count may pass below 0, but the text
  // stops at 0.
  if (--var.tries >= 0) nerth.Text.Set("tryChance", var.tries);
}

void Pontos::Loop(double) {
  if (var.finishGame) {
    RevealPicture();
  } else if (var.tries <= 0) {
    PointLoad(false);
  }
}

void Pontos::RevealPicture() {
  nerth.Alpha.Set(var.stage.picture, *nerth.Alpha.Get(var.stage.picture) + kAlphaStep);
  // The fall from 1 to -1 takes about 80 frames. The dots reach 0 after 40, and the picture, which
  // starts at 0.25, reaches 1 after 30.
  if (var.alphaObjects <= -1) {
    PointLoad(true);
    return;
  }
  var.alphaObjects -= kAlphaStep;
  for (int dot = 1; dot <= var.totalPoints; ++dot) nerth.Alpha.Set(DotId(dot), var.alphaObjects);
  nerth.Alpha.Set("pointLine", var.alphaObjects);
  nerth.Alpha.Set("firstPoint", var.alphaObjects);
}

}  // namespace game

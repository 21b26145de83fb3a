/*
 * Introduces the challenge whose scene name arrives in `load`: past level 1 with the level's
 * number, at level 1 with a tutorial. `Start` looks the challenge up and places its tutorial, and
 * the first `Loop` after that starts the matching demonstration. A demonstration is a ring of
 * timed callbacks whose last step calls the first again, so it needs no help from `Loop`. Only the
 * shots at a boss are paced by frames. The continue button then loads the scene in `load`.
 */
#include "game/menus/pre_challenge.h"

#include "game/flight.h"
#include "game/menus/tutorials.h"
#include "game/puzzles/fuses.h"
#include "game/widgets.h"

namespace game {
namespace {

constexpr int kTutorialLevel = 1;
constexpr int kReloadFrames = 10;
constexpr std::array kExampleSequence{1, 3, 4, 2, 5};

constexpr double kDotStepTime = 1000;
constexpr double kPauseTime = 500;
constexpr double kFlightTime = 750;

}  // namespace

PreChallenge::PreChallenge(const SceneContext& context) : Scene(context) {
  variables.Bind("load", var.load);
}

void PreChallenge::Loading() {
  nerth.Button.New(NextButton("continue", {440, 280}));
  nerth.Text.New(Label("challengeTitle", "", 35, {240, 25}));
  CreateTutorials(nerth);
  nerth.Text.New(Label("_infoLevelVar", "", 75));
  nerth.Text.New(Label("_infoLevelTxt", "Level", 35));
}

void PreChallenge::Start() {
  nerth.Gravity.Set(false);
  const Challenge* challenge = FindChallenge(var.load);
  nerth.Text.Set("challengeTitle", challenge ? challenge->title : "");
  // With no matching challenge this stays false, the title is blank and no tutorial is placed.
  var.isBoss = challenge && challenge->isBoss;

  if (global.level != kTutorialLevel) {
    nerth.Position.Set("_infoLevelTxt", {240, 100});
    nerth.Position.Set("_infoLevelVar", {240, 160});
    nerth.Text.Set("_infoLevelVar", global.level);
  } else if (challenge) {
    ShowTutorial(nerth, *challenge);
  }
}

void PreChallenge::Loop(double) {
  if (global.level != kTutorialLevel) return;
  // `exchange` returns the old value, so only the first frame finds false and starts the ring of
  // callbacks. A second start would run two rings over the same objects.
  if (!std::exchange(var.exec, true)) StartDemonstration();
  if (var.isBoss) ShootAtBoss();
}

void PreChallenge::Button(std::string_view id, bool) {
  if (id == "continue") nerth.Scene.Load({.scene = var.load, .fade = true});
}

void PreChallenge::StartDemonstration() {
  if (var.load == "pontos") nerth.Wait.Time(kDotStepTime, [this] { ConnectTheDots(); });
  if (var.load == "fuziveis") nerth.Wait.Time(kPauseTime, [this] { MemoryFuses(); });
  if (var.load == "elementos") nerth.Wait.Time(kPauseTime, [this] { ElementsAnimation(); });
}

void PreChallenge::ShootAtBoss() {
  // Ten calls find 0 to 9 and leave. The next finds 10 and fires, so a shot comes on every
  // eleventh frame.
  if (var.lastShoot++ < kReloadFrames) return;
  var.lastShoot = 0;
  nerth.Bullet.Shoot({.name = "shoot",
                      .image = "dogFire",
                      .position = *nerth.Position.Get("challengeShip") + kShipMuzzle,
                      .angle = 90,
                      .time = 750});
}

void PreChallenge::ConnectTheDots() {
  // Corner 1 only lights its dot, 2 draws the first side, 3 to 5 add one side each, and 6 clears
  // everything and sets the count back to 0.
  const int corner = ++var.current;
  if (corner > std::ssize(kSquare)) {
    nerth.Line.Reset("lineDots");
    for (int dot = 1; dot <= kSquareDots; ++dot) nerth.Frame.Set(SquareDotId(dot), kUnlitSquareDot);
    var.current = 0;
  } else if (corner == 2) {
    nerth.Line.SetPoint("lineDots", 1, kSquare[0]);
    nerth.Line.SetPoint("lineDots", 2, kSquare[1]);
  } else if (corner > 2) {
    nerth.Line.AddPoint("lineDots", kSquare[corner - 1]);
  }
  // Corner 5 closes the square on the first dot, which is already lit and has no fifth id.
  if (corner <= kSquareDots) nerth.Frame.Set(SquareDotId(corner), kLitSquareDot);
  nerth.Wait.Time(kDotStepTime, [this] { ConnectTheDots(); });
}

// Each fuse takes two steps, on and off, and one idle step ends the round.
void PreChallenge::MemoryFuses(int step) {
  // The five fuses take steps 0 to 9, so step 10 is the idle one. Steps 2 and 3 both halve to
  // index 1, which lights and then darkens fuse 3.
  const bool idle = step == 2 * std::ssize(kExampleSequence);
  if (!idle) {
    nerth.Frame.Set(ExampleFuseId(kExampleSequence[step / 2]),
                    step % 2 == 0 ? kLitFuse : kDarkFuse);
  }
  nerth.Wait.Time(kPauseTime, [this, next = idle ? 0 : step + 1] { MemoryFuses(next); });
}

void PreChallenge::ElementsAnimation() {
  nerth.Move.Position("elementoAgua_", {200, 100}, kFlightTime, [this] {
    nerth.Move.Position("elementoFogo_", {265, 100}, kFlightTime,
                        [this] { nerth.Wait.Time(kPauseTime, [this] { DeliverStone(); }); });
  });
}

void PreChallenge::DeliverStone() {
  nerth.Move.Position("elementoAgua_", kWaterPos, kFlightTime);
  nerth.Move.Position("elementoFogo_", kFirePos, kFlightTime);
  nerth.Move.Position("elementoPedra_", {295, 175}, kFlightTime, [this] {
    nerth.Wait.Time(kFlightTime, [this] {
      // The stone jumps home, so that the next round starts from the layout that the tutorial was
      // first shown in.
      nerth.Position.Set("elementoPedra_", kStonePos);
      nerth.Wait.Time(kFlightTime, [this] { ElementsAnimation(); });
    });
  });
}

}  // namespace game

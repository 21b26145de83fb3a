/*
 * Checks the overlays that help during development: the scene panel, the frame rate, the outline
 * of a device and the hit boxes. Each test sets flags in `config`, starts the game, and then taps
 * or looks at fixed points of the screen.
 */
#include "test_game.h"

namespace nerth {
namespace {

using Overlays = TestGame;

constexpr Point kPanelButton{462, 18};
constexpr Point kSecondRow{245, 70};
constexpr Point kFpsText{44, 15};

TEST_F(Overlays, ThePanelLoadsASceneWhileItIsOpen) {
  Start();
  const auto tap = [this](Point position) {
    device->RunFor(300);
    device->Tap(position);
    return nerth->Scene.GetCurrent();
  };
  EXPECT_EQ(tap(kSecondRow), "home");
  tap(kPanelButton);
  EXPECT_EQ(tap(kSecondRow), "away");
  nerth->Scene.Load("home");
  EXPECT_EQ(tap(kSecondRow), "home");

  // Either flag alone takes the panel away, so one is set at a time and cleared before the next
  // start.
  for (bool* release : {&config.isBuild, &config.build}) {
    *release = true;
    Start();
    tap(kPanelButton);
    EXPECT_EQ(tap(kSecondRow), "home");
    EXPECT_THAT(SeenAt(kPanelButton), IsEmpty());
    *release = false;
  }
}

TEST_F(Overlays, TheFrameRateAndTheOutlineLieOverTheScene) {
  constexpr Point kIPadCorner{480, -18.4};
  config.advanced = {.fps = true, .resolution = true};
  // An object is placed under each overlay, so that the order of the names shows the overlay lying
  // on top.
  Start([&] {
    nerth->Object.New({.id = "a", .image = "point", .position = kFpsText});
    nerth->Object.New({.id = "b", .image = "point", .position = kIPadCorner});
  });
  device->RunFrames(1);
  // The rate reads -1 until one has been measured.
  EXPECT_THAT(SeenAt(kFpsText), ElementsAre("point", "-1/30 fps"));
  device->RunFor(3000);
  EXPECT_THAT(SeenAt(kFpsText), ElementsAre("point", testing::AnyOf("29/30 fps", "30/30 fps")));
  EXPECT_THAT(SeenAt(kIPadCorner), ElementsAre("point", "line"));
}

TEST_F(Overlays, HitBoxesAreDrawnInScenesWithBodiesAndOthersFlash) {
  config.advanced = {.hitBox = true};
  Start(
      [this] { nerth->Object.New({.id = "a", .image = "point", .physics = PhysicsDefinition{}}); });
  EXPECT_EQ(device->GetEngine().physics.drawMode, engine::PhysicsDrawMode::kHybrid);
  EXPECT_THAT(SeenAt(kCenter), IsEmpty());
  // With no bodies in `away`, the draw mode goes back to normal and a rectangle shows for less
  // than two frames.
  nerth->Scene.Load("away");
  EXPECT_EQ(device->GetEngine().physics.drawMode, engine::PhysicsDrawMode::kNormal);
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("rectangle"));
  device->RunFrames(2);
  EXPECT_THAT(SeenAt(kCenter), IsEmpty());
}

}  // namespace
}  // namespace nerth

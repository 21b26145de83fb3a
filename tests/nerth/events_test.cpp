/*
 * Checks which callbacks the framework sends to a scene, in what order, and what holds them back,
 * such as a failed probe, a pause, the device profile or a scene switch. The tests fill in `home`
 * and `away`, set `options` and `config`, call Start, and then drive the simulated device with
 * touches, keys and frames. What the callbacks record in `notes` is compared with an exact list;
 * TakeNotes and TakeLog also empty what they return, so a later check sees just what came after.
 */
#include "test_game.h"

namespace nerth {
namespace {

using Events = TestGame;
using enum engine::TouchPhase;

TEST_F(Events, ACallbackThatFailedItsProbeIsNeverSentExceptButton) {
  const auto fail = [](auto...) { throw std::runtime_error("not yet"); };
  home = {.Loop = fail, .Touch = fail, .Button = fail};
  // The throwing callbacks are in place while the scene starts. Those set afterwards work, so a
  // missing Loop or Touch note means that the call was not sent.
  Start([this] { nerth->Button.New({.id = "go", .image = "point", .position = kSpot}); });
  home.Loop = Note("Loop");
  home.Touch = Note("Touch");
  home.Button = Note("Button");
  device->RunFrames(2);
  device->Tap(kSpot);
  EXPECT_THAT(notes, ElementsAre("Button go"));
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Events, AFailingCallbackIsLoggedAndTheRestGoesOn) {
  home.Movement = Note("Movement");
  home.Touch = Note("Touch");
  home.System = Note("System");
  home.KeyPress = Note("KeyPress");
  Start([this] {
    nerth->Object.New({.id = "ship", .image = "point", .position = kSpot, .touch = true});
  });
  const auto fail = [](auto...) { throw std::runtime_error("ouch"); };
  home = {.Touch = fail, .Movement = fail, .System = fail, .KeyPress = fail};
  device->SendTouch(kBegan, kSpot);
  device->SendApplicationEvent(engine::ApplicationEvent::kSuspend);
  device->SendKey({"back", true});
  const std::string error = "         ouch";
  // Movement throws as well, yet no line is expected for it. The touch is sent once without an
  // object and once for the ship, and the failure of the first call does not hold back the second.
  EXPECT_THAT(TakeLog(), ElementsAre("Event:Touch() failed or not found: x100 y100", error,
                                     "Event:Touch() failed or not found: x100 y100 #ship", error,
                                     "Event:System() failed or not found: suspend", error,
                                     "Event:KeyPress() failed or not found: back", error));
}

TEST_F(Events, ATouchNamesTheTouchableObjectsFrontMostFirst) {
  home.Movement = Note("Movement");
  home.Touch = Note("Touch");
  away.Loading = [this] { nerth->Object.New({.id = "alien", .image = "point", .touch = true}); };
  Start([this] {
    nerth->Object.New({.id = "back", .image = "point", .position = kSpot, .touch = true});
    nerth->Object.New({.id = "front", .image = "point", .position = kSpot, .touch = true});
    nerth->Object.New({.id = "deaf", .image = "point", .position = kSpot});
  });
  device->SendTouch(kBegan, kSpot);
  device->SendTouch(kMoved, kSpot);
  device->SendTouch(kCancelled, kSpot);
  // Later objects lie further forward, so front is named before back. Touch comes for the began
  // phase alone, and a cancelled touch reaches Movement as moving.
  EXPECT_THAT(TakeNotes(),
              ElementsAre("Movement 100,100 start", "Touch 100,100 front", "Touch 100,100 back",
                          "Movement 100,100 moving", "Movement 100,100 moving"));
  // The alien belongs to the other scene, so it is not named even when it lies under the finger.
  nerth->Position.Set("alien", kOtherSpot);
  device->Tap(kOtherSpot);
  EXPECT_THAT(TakeNotes(),
              ElementsAre("Movement 200,100 start", "Touch 200,100", "Movement 200,100 finish"));
}

TEST_F(Events, TheWorkOfAFrameComesInOrderAndAPauseStopsOnlySomeOfIt) {
  options.simulator = true;
  home.Loop = Note("Loop");
  home.Collider = Note("Collider");
  home.Accelerate = Note("Accelerate");
  Start([this] {
    for (const char* id : {"a", "b"}) {
      nerth->Object.New({.id = id,
                         .image = "point",
                         .position = kSpot,
                         .physics = PhysicsDefinition{.collider = kTrigger}});
    }
  });
  const auto secondFrame = [this] {
    // 34 ms is just over one frame of 33.333, so the wait runs out in the second frame, whose
    // notes are returned. The extra millisecond lets the calls that trail the first frame arrive
    // before they are thrown away.
    nerth->Wait.Time(34, Note("waited"));
    nerth->Transition.Alpha("a", 1, 0, Note("faded"));
    nerth->Move.Position("a", kSpot, 0, Note("moved"));
    device->RunFrames(1);
    device->RunFor(1);
    TakeNotes();
    device->RunFrames(1);
    return TakeNotes();
  };
  const auto stay = testing::EndsWith(" stay");
  EXPECT_THAT(secondFrame(),
              ElementsAre("Loop 33.333", "moved", "faded", stay, stay, "waited", "Accelerate 0,0"));

  nerth->Pause.Set(true);
  const auto position = nerth->Object.GetPhysicsPosition("b");
  EXPECT_THAT(secondFrame(), ElementsAre("moved", "faded", stay, stay));
  // The position of b is compared because the helper keeps putting a back on kSpot.
  EXPECT_EQ(nerth->Object.GetPhysicsPosition("b"), position);
  EXPECT_EQ(nerth->Game.GetTime(), device->GetEngine().clock.Now());

  nerth->Pause.Set(false);
  device->RunFrames(2);
  // The wait begun during the pause was held, not dropped.
  EXPECT_THAT(notes, Contains("waited"));
  EXPECT_NE(nerth->Object.GetPhysicsPosition("b"), position);
}

TEST_F(Events, TiltComesAtTheConfiguredRateWithItsAxesSwappedInLandscape) {
  config.advanced = {.accelerometer = 10};
  home.Accelerate = Note("Accelerate");
  home.Shake = Note("Shake");
  Start();
  const auto shake = [this] { device->GetEngine().onAccelerometer.Emit({{0.2, -0.5}, true}); };
  shake();
  EXPECT_THAT(TakeNotes(), ElementsAre("Shake", "Accelerate -0.5,0.2"));
  device->RunFor(1000);
  EXPECT_EQ(TakeNotes().size(), 10u);
  nerth->Pause.Set(true);
  shake();
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Events, TheSimulatorsKnobTiltsAndEasesBack) {
  options.simulator = true;
  home.Accelerate = Note("Accelerate");
  Start();
  device->SendTouch(kBegan, kCenter);
  device->SendTouch(kMoved, {0, 0});
  device->RunFrames(2);
  device->SendTouch(kEnded, {140, 200.5});
  device->RunFrames(1);
  // The tilt is the distance to the centre divided by half the screen: a release at (140, 200.5)
  // gives (240 - 140) / 240 = 0.41667 and (160 - 200.5) / 160 = -0.25312.
  EXPECT_THAT(notes,
              ElementsAre("Accelerate 1,1", "Accelerate 1,1", "Accelerate 0.41667,-0.25312"));
  EXPECT_THAT(SeenAt({150, 195.5}), ElementsAre("point"));
  device->RunFrames(40);
  EXPECT_EQ(notes.back(), "Accelerate 0,0");
  nerth->Scene.Load("away");
  EXPECT_THAT(SeenAt({-100, -100}), ElementsAre("point"));
}

TEST_F(Events, OnlyATouchInASceneThatSteersByTheKnobLetsItGo) {
  options.simulator = true;
  home.Accelerate = Note("Accelerate");
  Start();
  device->SendTouch(kBegan, kCenter);
  nerth->Scene.Load("away");
  // This release goes to a scene that does not steer by the knob, so the knob still counts as held
  // when home returns: it does not ease back. From (-100, -100) the tilt would be 340 / 240, but
  // it is capped at 1.
  device->SendTouch(kEnded, kCenter);
  nerth->Scene.Load("home");
  device->RunFrames(2);
  EXPECT_THAT(notes, ElementsAre("Accelerate 1,1", "Accelerate 1,1"));
  EXPECT_THAT(SeenAt({-100, -100}), ElementsAre("point"));
  device->SendTouch(kEnded, kSpot);
  device->RunFrames(1);
  // The first frame covers a tenth of the way from (100, 100) to the centre: 140 / 10 = 14 across
  // and 60 / 10 = 6 down.
  EXPECT_THAT(SeenAt({114, 106}), ElementsAre("point"));
}

TEST_F(Events, KeysComeOnAndroidDevicesAndMemoryWarningsOnIosDevices) {
  using enum engine::DeviceProfile;
  home.KeyPress = Note("KeyPress");
  home.MemoryWarning = Note("MemoryWarning");
  home.System = Note("System");
  const std::tuple<engine::DeviceProfile, bool, Strings> cases[] = {
      {kAndroid, false, {"System resume", "KeyPress back"}},
      {kIPad, false, {"System resume", "MemoryWarning"}},
      {kAndroid, true, {"System resume"}}};
  for (const auto& [profile, simulator, expected] : cases) {
    options.device = profile;
    options.simulator = simulator;
    Start();
    device->SendApplicationEvent(engine::ApplicationEvent::kResume);
    device->SendKey({"back", false});
    device->SendMemoryWarning();
    // The whole of `notes` is compared on each pass, so Start has to begin with an empty list.
    EXPECT_EQ(notes, expected);
  }
}

}  // namespace
}  // namespace nerth

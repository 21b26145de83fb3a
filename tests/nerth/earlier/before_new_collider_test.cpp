/*
 * Checks the revision whose collisions are boxes compared when an object is moved, instead of
 * contacts found by physics. Moving an object makes the module call the scene's `Collider`, which
 * `BoxScripted` turns into a note, and the script's answer goes back to decide whether the move
 * stands. The tests therefore set `answer` before the move, and then compare the notes with the
 * position recorded and the picture seen. The last tests cover missing callbacks, shaking and the
 * sound button.
 */
#include "revisions.h"

namespace nerth::earlier {
namespace {

// A solid "ship" at `kSpot`, and to its right a solid "wall" and a trigger "gate" that overlap.
class EarlierBoxCollider : public EarlierCollider {
 protected:
  void SetUp() override {
    home.has = {"Collider"};
    away.Loading = [&] { nerth->Object.New({.id = "far", .image = "button", .position = kSpot}); };
    Play([&] {
      nerth->Object.New({.id = "ship", .image = "point", .position = kSpot, .collider = "solid"});
      nerth->Object.New({.id = "wall", .image = "slider", .position = kOtherSpot, .collider = ""});
      nerth->Object.New(
          {.id = "gate", .image = "loading", .position = {220, 100}, .collider = "trigger"});
    });
  }

  Point PositionOf(std::string_view id) { return **nerth->Object.GetPosition(id); }
};

TEST_F(EarlierBoxCollider, ReportsTheMoversStatusAndObeysARefusalBetweenSolids) {
  struct Step {
    double x;
    Strings notes;
    double endsAt;
  };
  // The ship reaches 10 to either side of its centre and the wall begins at 180, so 169 is clear
  // while 170 touches, and equal edges count. The status belongs to the mover and not to the pair:
  // the first contact with the gate is told as "moved", since the ship was already in contact with
  // the wall.
  const Step steps[] = {
      {169, {}, 169},
      {170, {"Collider ship wall collider began"}, 169},
      {175, {"Collider ship wall collider moved"}, 169},
      {210, {"Collider ship gate trigger moved"}, 210},
      {300, {"Collider ship gate trigger ended"}, 300},
      {301, {}, 301},
  };
  // True refuses a move, but just between solids: the ship is held at 169 by the wall, whereas the
  // trigger gate lets it go to 210 and 300.
  home.answer = [](const std::string&) { return true; };
  for (const Step& step : steps) {
    nerth->Object.SetPosition("ship", {step.x, 100});
    EXPECT_EQ(TakeNotes(), step.notes) << step.x;
    EXPECT_THAT(SeenAt({step.endsAt, 100}), ElementsAre("point")) << step.x;
  }
}

TEST_F(EarlierBoxCollider, EndsAContactOnAnUntestedMoveAndOnASwitch) {
  nerth->Object.SetPosition("ship", {180, 100});
  // At 181 the ship still overlaps the wall, which begins at 180, but a move without a test ends
  // the contact all the same.
  nerth->Object.SetPosition("ship", {181, 100}, false, /*skipTest=*/true);
  nerth->Object.SetPosition("gate", kOtherSpot);
  away.Initialize = [&] { notes.push_back("Initialize"); };
  nerth->Scene.Load("away");
  // The gate's contact is closed before the new scene's `Initialize`, so the old scene hears of
  // the end first.
  EXPECT_THAT(notes,
              ElementsAre("Collider ship wall collider began", "Collider ship wall collider ended",
                          "Collider gate wall trigger began", "Collider gate wall trigger ended",
                          "Initialize"));
}

TEST_F(EarlierBoxCollider, EndsAContactOnceForASceneThatAnswersByMovingTheObject) {
  nerth->Object.SetPosition("ship", {180, 100});
  TakeNotes();
  // The answer moves the ship while its own move is still being decided. The contact must not be
  // ended a second time by that, and the hiding place wins over `kCenter`.
  home.answer = [&](const std::string&) { return nerth->Object.Hide("ship"), false; };
  nerth->Object.SetPosition("ship", kCenter);
  EXPECT_THAT(notes, ElementsAre("Collider ship wall collider ended"));
  EXPECT_EQ(PositionOf("ship"), kHidePos);
}

TEST_F(EarlierBoxCollider, MovesNeitherHiddenObjectsNorThoseOfOtherScenes) {
  nerth->Object.Hide("ship");
  nerth->Object.SetPosition("ship", kOtherSpot);
  // "far" belongs to "away", so showing it from "home" leaves it in the hiding place.
  nerth->Object.Show("far");
  EXPECT_EQ(PositionOf("ship"), kHidePos);
  EXPECT_EQ(PositionOf("far"), kHidePos);
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(EarlierBoxCollider, LeavesThePictureBehindAndFindsNothingOffScreen) {
  nerth->Object.SetPosition("wall", {-100, 100});
  nerth->Object.SetPosition("ship", {-100, 100});
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  // The recorded position has changed but the picture has not followed. Setting a frame is what
  // brings it to the new place.
  nerth->Object.SetFrame("ship", 1);
  EXPECT_THAT(SeenAt({-100, 100}), ElementsAre("point"));
}

TEST_F(EarlierBoxCollider, LetsAMoveThroughWhenTheCallbackFails) {
  // With no callbacks left, `Hear` throws, and the module treats that as consent to the move.
  home.has.clear();
  nerth->Object.SetPosition("ship", {180, 100});
  EXPECT_EQ(PositionOf("ship"), Point(180, 100));
  // Showing the ship where it overlaps the wall runs the test again, hence the second failure in
  // the log.
  nerth->Object.Show("ship");
  EXPECT_THAT(
      TakeLog(),
      ElementsAre("Event:Collider() failed or not found: ship with wall (trigger", testing::_,
                  "Event:Collider() failed or not found: ship with wall", testing::_));
}

TEST_F(EarlierCollider, ProbesNothingAndLogsEveryMissingCallback) {
  options.simulator = true;
  home.has = {"Shake", "Button"};
  home.Loading = [&] {
    nerth->Object.New({.id = "a", .image = "point", .position = kSpot, .touch = true});
  };
  StartUp();
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("in memory"))));

  device->RunFrames(1);
  device->Tap(kSpot);
  // Each failure writes two lines, and the wildcard leaves the second one open.
  EXPECT_THAT(TakeLog(),
              ElementsAre("Event:Loop() failed or not found", testing::_,
                          "Event:Accelerate() failed or not found", testing::_,
                          "Event:Touch() failed or not found: x100 y100 #a", testing::_));
  nerth->Scene.Load("away");
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("point"));
}

// Two readings come in a frame, and the first of them is the shake.
TEST_F(EarlierCollider, TellsOfAShakeAndLogsTheMissingTiltAtEveryReading) {
  home.has = {"Shake", "Loop"};
  StartUp();
  // `StartUp` keeps its log, unlike `Play`, so it is dropped here to leave the lines of the shake
  // alone.
  TakeLog();
  device->Shake();
  device->RunFrames(1);
  EXPECT_THAT(notes, ElementsAre("Shake", "Loop"));
  const std::string failure = "Event:Accelerate() failed or not found";
  EXPECT_THAT(TakeLog(), ElementsAre(failure, testing::_, failure, testing::_));
}

TEST_F(EarlierCollider, NamesAReleasedSoundButtonEvenInASilentBuild) {
  config.build = true;
  Play([&] {
    nerth->Button.Sound({.id = "sound", .on = {"point"}, .off = {"loading"}, .position = kSpot});
  });
  nerth->Sound.Play({.sound = "music"});
  device->Tap(kSpot);
  EXPECT_THAT(TakeLog(), ElementsAre("> soundi"));
  // The music is muted and not stopped: it is still listed as playing, at volume 0.
  EXPECT_THAT(Volumes(), ElementsAre(0));
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
}

}  // namespace
}  // namespace nerth::earlier

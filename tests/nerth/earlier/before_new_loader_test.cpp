/*
 * Checks the revision that probes a scene's callbacks during start-up and then enters the first
 * scene a second time. Scenes, objects, contacts, effects and lines are driven through the
 * module's interface, and the results are read from the notes, the log, the display and the
 * module's state. What a scene switch resets and what it leaves alone matters in several tests, so
 * the order of their calls to `Scene.Load` is part of what they check.
 */
#include "revisions.h"

namespace nerth::earlier {
namespace {

TEST_F(EarlierLoader, ProbesSevenCallbacksAndEntersTheFirstSceneAgain) {
  home.has = {"Loop", "Accelerate", "Shake", "Collider", "Touch", "Button", "Movement"};
  home.Start = [&] {
    notes.push_back("Start");
    nerth->Sound.Play({.sound = "music"});
    // Tells the two entries apart: music played in the first `Start` is not heard, and that of the
    // second is.
    notes.push_back(Volumes().empty() ? "silent" : "heard");
  };
  StartUp();
  // The bare callback names show that the probes carry no object id, contact phase or lock, as
  // `Hear` would have added those to the note.
  EXPECT_THAT(notes, ElementsAre("Start", "silent", "Loop", "Accelerate", "Shake", "Collider",
                                 "Touch", "Button", "Movement", "Start", "heard"));
  EXPECT_THAT(TakeLog(), IsSupersetOf({"Loading 21 files in project..\n",
                                       "Scene 'home' is loaded sucessfull.."}));
}

TEST_F(EarlierLoader, LeavesBarsAndTextsAsTheyWereButResetsOpacityOnLeaving) {
  Play([&] {
    nerth->Object.New({.id = "a", .image = "point", .position = kCenter});
    nerth->Text.New({.id = "text", .text = "hello", .position = kSpot});
    nerth->Bar.New({.id = "bar", .position = kOtherSpot});
  });
  nerth->Alpha.Set("a", 0.5);
  nerth->Alpha.Set("text", 0);
  // `Alpha.Set` has no effect on a text: `SeenAt` leaves out anything with an alpha of 0, yet
  // "hello" is still seen. `Text.Color` with 0 is what hides it, and the switches do not undo
  // that.
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("hello"));
  nerth->Text.Color("text", engine::kBlack, 0);
  nerth->Bar.Set("bar", 40);

  nerth->Scene.Load("away");
  EXPECT_EQ(nerth->Alpha.Get("a"), 1);
  nerth->Scene.Load("home");
  EXPECT_EQ(nerth->Bar.Get("bar"), 40);
  EXPECT_EQ(nerth->Position.Get("text"), kSpot);
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
}

TEST_F(EarlierLoader, FadesAlsoInABuildAndDropsRequestsMeanwhile) {
  config.build = true;
  Play([] {});
  nerth->Scene.Load({.scene = "away", .parameters = {{"level", 2}}, .fade = true});
  // A request made during the fade is refused and not queued.
  EXPECT_FALSE(nerth->Scene.Load("home"));
  device->RunFor(240);
  // The fade's cover is neither a text nor a picture, so it is described as "shape". The old scene
  // is still current at 240 ms, and the switch follows by 260 ms.
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("shape"));
  EXPECT_EQ(nerth->State().core.scenes.current, "default");
  device->RunFor(20);
  EXPECT_EQ(nerth->Scene.GetInfo("away")->Get("level").value_or(0), 2);
}

TEST_F(EarlierLoader, TellsContactsAtOnceEvenToASceneThatRemovesTheObject) {
  home.has = {"Collider"};
  Play([&] {
    nerth->Object.New({.id = "a", .image = "point", .position = kSpot, .physics = {{}}});
    nerth->Object.New({.id = "b",
                       .image = "slider",
                       .position = kSpot,
                       .physics = {{.collider = "trigger", .isStatic = true}}});
  });
  device->RunFrames(1);
  EXPECT_THAT(TakeNotes(), UnorderedElementsAre("Collider a b start", "Collider b a start"));

  // The answer runs for both sides of the contact, so "a" is removed during the first call and
  // already gone in the second. Both sides must still be told.
  home.answer = [&](const std::string&) { return nerth->Object.Remove("a"), false; };
  nerth->Scale.Set("a", {2, 2});
  // No frame has run since the scaling, so the end of the contact was told within `Scale.Set`
  // itself.
  EXPECT_THAT(TakeNotes(), UnorderedElementsAre("Collider a b finish", "Collider b a finish"));
  EXPECT_FALSE(nerth->Position.Get("a"));
  device->RunFrames(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(EarlierLoader, TellsABulletsHitOnce) {
  home.has = {"Collider"};
  Play([&] {
    nerth->Object.New(
        {.id = "wall", .image = "slider", .position = kOtherSpot, .physics = {{.gravity = false}}});
  });
  nerth->Bullet.Shoot({.name = "shot", .image = "point", .position = kSpot, .angle = 90});
  // Enough frames for the bullet to cross the 100 units to the wall. The hit is told as "finish"
  // alone, once from either side, and the bullet is gone afterwards.
  device->RunFrames(15);
  EXPECT_THAT(notes,
              UnorderedElementsAre("Collider shot wall finish", "Collider wall shot finish"));
  EXPECT_THAT(nerth->State().bullets.Live(), IsEmpty());
}

TEST_F(EarlierLoader, RemovesAloudAndMovesOnlyListedObjects) {
  config.build = true;
  Play([&] {
    // This is a named variable because `Object.New` writes the scene into the caller's definition.
    before_new_loader::ObjectDefinition ship{.id = "ship",
                                             .image = "point",
                                             .frames = {"loading"},
                                             .animation = {{"default", {.frames = {1}}}}};
    nerth->Object.New(ship);
    EXPECT_EQ(ship.scene, "default");
    nerth->Object.New({.id = "rock", .image = "point", .position = kSpot});
    nerth->Object.New({.id = "wall", .image = "point", .position = kSpot});
    nerth->Button.New({.id = "go", .image = "button", .position = kCenter, .text = {{"Go"}}});
  });
  // The list names the exceptions: "rock" goes from (100, 100) to (200, 100), and "wall" stays.
  nerth->Position.SetForAll({100, 0}, kRelative, {"wall"});
  EXPECT_EQ(nerth->Position.Get("rock"), kOtherSpot);
  EXPECT_EQ(nerth->Position.Get("wall"), kSpot);

  nerth->Object.Remove("ship");
  nerth->Object.Remove("ship");
  // Frame 1 is the image and frame 2 the one extra frame. The second removal finds nothing and
  // logs just its attempt, and a build does not silence these lines.
  EXPECT_THAT(TakeLog(), ElementsAre("> try remove: ship", "> removed frame1", "> removed frame2",
                                     "> removed cache", "> removed animation",
                                     "> removed total object", "> try remove: ship"));
  nerth->Object.Remove("go");
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("Go"));
}

TEST_F(EarlierLoader, HandsOutTheCreationPositionItselfWhichOutlivesTheObject) {
  Play([&] { nerth->Object.New({.id = "a", .image = "point", .position = kSpot}); });
  // This refers to the module's own record, so writing to it changes where the next switch puts
  // the object. It is read again after the removal and must still be alive then.
  Point& original = *nerth->Object.GetOriginalPosition("a");
  original = kOtherSpot;
  nerth->Scene.Load("home");
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("point"));
  nerth->Object.Remove("a");
  EXPECT_THAT(SeenAt(original), IsEmpty());
}

TEST_F(EarlierLoader, TurnsFramesByTheDifference) {
  Play([&] { nerth->Object.New({.id = "a", .image = "point", .position = kSpot}); });
  nerth->Rotation.Set("a", -30);
  EXPECT_EQ(nerth->Rotation.Get("a"), 330);
  // The module reports the angle within a full turn, -30 + 360 = 330, while the picture keeps the
  // -30 it was turned by.
  EXPECT_EQ(Record("a").CurrentNode().rotation, -30);
}

TEST_F(EarlierLoader, PlaysAnEffectWithoutRaisingIt) {
  Play([&] { nerth->Object.New({.id = "a", .image = "slider", .position = kSpot}); });
  nerth->Object.ToFront("a");
  nerth->Effect.Create("boom", kSpot);
  // The effect is drawn behind "a", which was brought to the front before the effect was created.
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point", "slider"));
  device->RunFor(600);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("slider"));
}

TEST_F(EarlierLoader, RemembersALinesCollapseThroughAReset) {
  Play([&] { nerth->Line.New({.id = "line", .points = {{0, 0}, {1, 1}, {2, 2}}}); });
  nerth->Line.RemoveLastPoint("line");
  nerth->Line.RemoveLastPoint("line");
  nerth->Line.Reset("line");
  nerth->Line.AddPoint("line", kSpot);
  nerth->Line.AddPoint("line", kOtherSpot);
  // The collapse to fewer than two points still counts after the reset: the defined (2, 2) is
  // missing from the result, and the added points follow (1, 1).
  EXPECT_THAT(nerth->State().lines.at("line").points,
              ElementsAre(Point{0, 0}, Point{1, 1}, kSpot, kOtherSpot));
}

}  // namespace
}  // namespace nerth::earlier

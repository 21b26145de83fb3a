/*
 * Checks what scene objects do from creation to removal, including refusals, frames, positions,
 * angles, bars, lines and prefab copies. Objects are made in the loading function handed to Start,
 * because creation is refused afterwards; the tests then change them by id through `nerth`.
 * Results are read from the getters and from the nodes that SeenAt and NodesAt find at a point, so
 * that both the stored value and the picture are covered.
 */
#include "test_game.h"

namespace nerth {
namespace {

using ObjectsTest = TestGame;

TEST_F(ObjectsTest, AreRefusedOutsideLoadingAndUnderATakenId) {
  const auto makeOneOfEach = [this](const std::string& id) {
    nerth->Object.New({.id = id, .image = "loading"});
    nerth->Prefab.New({.id = id, .image = "loading"});
    nerth->Button.New({.id = id, .image = "loading"});
    nerth->Text.New({.id = id});
    nerth->Line.New({.id = id});
  };
  Start([&] {
    nerth->Object.New({.id = "ship", .image = "point", .position = kSpot});
    TakeLog();
    makeOneOfEach("ship");
    nerth->Object.New({.id = "ghost", .image = "unknown", .frame = {"point"}});
    // The five creations under the taken id give two lines. The ghost's line names 'point', the
    // entry of its frame list, and not its image.
    const std::string taken = "Totally failed! Image ID 'ship' is already using.. removing object!";
    EXPECT_THAT(TakeLog(), ElementsAre(taken, taken, "Image ID 'point' not found.."));
  });
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  // None of the refused calls may leave a prefab, a text or a line behind under the ship's id.
  EXPECT_FALSE(nerth->Prefab.Spawn("ship") || nerth->Text.Get("ship") ||
               nerth->Line.GetTotal("ship") || nerth->Info.Exists("ghost"));

  makeOneOfEach("late");
  Strings refusals;
  for (const char* group : {"Object", "Prefab", "Button", "Text", "Line"}) {
    refusals.push_back(
        fmt::format("Fail! You can only call {}:New() inside Event:Loading() method!", group));
  }
  EXPECT_EQ(TakeLog(), refusals);
  EXPECT_FALSE(nerth->Info.Exists("late"));
}

TEST_F(ObjectsTest, ShowOneFrameWhereverTheyArePut) {
  Start([this] {
    nerth->Object.New(
        {.id = "ship", .image = "point", .frames = {"loading", "slider"}, .position = kSpot});
  });
  // The image itself is frame 1, so frame 3 is the second entry of `frames`. A number past the
  // end, such as 7, shows frame 1 again.
  nerth->Frame.Set("ship", 3);
  nerth->Position.Set("ship", Axes{.x = 100}, kRelative);
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("slider"));
  nerth->Frame.Set("ship", 7);
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("point"));
  nerth->Position.Set("ship", Axes{.y = 5});
  EXPECT_EQ(nerth->Position.Get("ship"), Point(200, 5));

  nerth->Object.Hide("ship");
  EXPECT_EQ(nerth->Position.Get("ship"), Point(-12000, -12000));
  // Placing a hidden object does not bring it back. Show does, and puts it where it was created,
  // not at (200, 5) where it was when hidden.
  nerth->Position.Set("ship", kEmptySpot);
  EXPECT_EQ(nerth->Object.IsHided("ship"), true);
  nerth->Object.Show("ship");
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  nerth->Object.Remove("ship");
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
  EXPECT_FALSE(nerth->Position.Get("ship"));
}

TEST_F(ObjectsTest, KeepAnglesOpacitiesAndTheScreensEdgesWithinTheirRules) {
  Start([this] { nerth->Object.New({.id = "ship", .image = "slider"}); });
  // At most one turn is added or taken off: 725 - 360 = 365 and -400 + 360 = -40 are kept as they
  // are. The Point serves as a plain pair of input and expected value.
  for (const auto& [angle, kept] : {Point{360, 0}, {-10, 350}, {725, 365}, {-400, -40}}) {
    nerth->Rotation.Set("ship", angle);
    EXPECT_EQ(nerth->Rotation.Get("ship"), kept);
  }
  for (const auto& [alpha, kept] : {Point{1.5, 1}, {-0.2, 0}}) {
    nerth->Alpha.Set("ship", alpha);
    EXPECT_EQ(nerth->Alpha.Get("ship"), kept);
  }
  // Places from -14 to 542 across and from -14 to 334 down count as on screen; one unit further
  // does not.
  const std::pair<Point, bool> places[] = {{{-14, -14}, true}, {{-15, 0}, false},
                                           {{0, -15}, false},  {{542, 334}, true},
                                           {{543, 0}, false},  {{0, 335}, false}};
  for (const auto& [place, isOnScreen] : places) {
    nerth->Position.Set("ship", place);
    EXPECT_EQ(nerth->Object.IsOnScreen("ship"), isOnScreen) << Word(place);
  }
}

TEST_F(ObjectsTest, BulkMovesTakeCopiesAlongAndLeaveButtons) {
  Start([this] {
    nerth->Object.New({.id = "rock", .image = "point", .position = kSpot});
    nerth->Object.New({.id = "ship", .image = "loading", .position = kSpot});
    nerth->Button.New({.id = "pause", .image = "button", .position = kSpot});
    nerth->Text.New({.id = "text", .text = "Hi", .position = kSpot});
    nerth->Prefab.New({.id = "coin", .image = "slider"});
  });
  nerth->Prefab.Spawn("coin", kSpot);
  // The list names the exception: the ship stays, while the rock and the spawned copy go from x
  // 100 to 200. Neither the button nor the text comes along.
  nerth->Position.SetForAllObjects({100, 0}, kRelative, {"ship"});
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("point", "slider"));
  nerth->Position.SetForAllTexts(kEmptySpot, false);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("loading", "button"));
}

TEST_F(ObjectsTest, PrefabCopiesAreCountedForEachVisitAndLeaveNothingBehind) {
  Start([this] {
    nerth->Prefab.New({.id = "coin", .image = "point", .physics = PhysicsDefinition{}});
  });
  // Four counts that a forgotten copy would raise. They are taken in `home` before the first visit
  // and again after each return to it.
  const auto leftovers = [this] {
    return std::array{nerth->State().loading.Of("default").size(),
                      nerth->State().bodies.WithGravity().at("default").size(),
                      device->GetEngine().display.Nodes().size(),
                      device->GetEngine().physics.BodyCount()};
  };
  const auto before = leftovers();
  for (int visit = 0; visit < 2; ++visit) {
    for (const char* id : {"coin#P1", "coin#P2", "coin#P3"}) {
      // The numbers begin again at 1 on the second visit.
      EXPECT_EQ(nerth->Prefab.Spawn("coin", kSpot), id);
    }
    EXPECT_EQ(nerth->Prefab.Get("coin#P3"), "coin");
    for (const char* notACopy : {"coin", "nothing"}) {
      EXPECT_EQ(nerth->Prefab.Get(notACopy), std::nullopt) << notACopy;
    }
    // Taking out the middle copy shows that leaving the scene copes with a gap in the numbers. The
    // two that remain share one log line.
    nerth->Object.Remove("coin#P2");
    EXPECT_THAT(SeenAt(kSpot), ElementsAre("point", "point"));
    nerth->Scene.Load("away");
    EXPECT_THAT(TakeLog(), Contains("Removing prefabs copys from: 'coin'..").Times(1));
    EXPECT_FALSE(nerth->Prefab.Spawn("coin"));
    nerth->Scene.Load("home");
    EXPECT_EQ(leftovers(), before);
  }
}

TEST_F(ObjectsTest, ALineIsEditedInItsOwnSceneAndKeepsTwoPoints) {
  Start([this] { nerth->Line.New({.id = "line", .points = {kSpot}}); });
  const auto points = [this] {
    return dynamic_cast<const engine::Polyline&>(*NodesAt(kSpot).at(0)).points;
  };
  // The points grow to kSpot, kOtherSpot, kCenter, kEmptySpot, and then the second one is taken
  // out.
  nerth->Line.SetPoint("line", 2, kOtherSpot);
  nerth->Line.AddPoint("line", kCenter);
  nerth->Line.AddPoint("line", kEmptySpot);
  nerth->Line.RemovePoint("line", 2);
  EXPECT_THAT(points(), ElementsAre(kSpot, kCenter, kEmptySpot));
  nerth->Line.RemoveLastPoint("line");
  // With two points left, removing one by number is refused, and there is no third one to set.
  // Both calls log a line and change nothing.
  nerth->Line.RemovePoint("line", 1);
  nerth->Line.SetPoint("line", 3, kSpot);
  EXPECT_THAT(points(), ElementsAre(kSpot, kCenter));
  EXPECT_THAT(
      TakeLog(),
      ElementsAre("Line:RemovePoint() ID 'line' point not found (points 1&2 can't be override..",
                  "Line:SetPoint() Point not found.."));
  // Removing the last of two points keeps the count at two and lays the second on the first.
  nerth->Line.RemoveLastPoint("line");
  EXPECT_THAT(points(), ElementsAre(kSpot, kSpot));

  nerth->Scene.Load("away");
  nerth->Line.AddPoint("line", kCenter);
  EXPECT_EQ(nerth->Line.GetTotal("line"), 2);
}

TEST_F(ObjectsTest, ABarFillsFromItsOwnEndAndHidesASliver) {
  Start([this] {
    nerth->Bar.New({.id = "left", .size = {.x = 200}, .position = {200, 10}});
    nerth->Bar.New({.id = "right", .size = {.x = 200}, .position = {200, 50}, .flip = true});
  });
  // The bars span x 100 to 300. At 50 percent the fill is 100 wide, centred on 100 + 50 = 150 or,
  // flipped, on 300 - 50 = 250. At 3 percent it is 6 wide and shown; at 2 percent it would be 4
  // wide and is hidden.
  const std::tuple<const char*, double, Point, bool> cases[] = {{"left", 50, {150, 10}, true},
                                                                {"right", 50, {250, 50}, true},
                                                                {"left", 3, {103, 10}, true},
                                                                {"left", 2, {102, 10}, false}};
  for (const auto& [id, percent, fillCenter, isSeen] : cases) {
    nerth->Bar.Set(id, percent);
    EXPECT_EQ(NodesAt(fillCenter).size(), isSeen) << id << percent;
  }
  for (const auto& [percent, kept] : {Point{150, 100}, {-5, 0}}) {
    nerth->Bar.Set("left", percent);
    EXPECT_EQ(nerth->Bar.Get("left"), kept);
  }
}

}  // namespace
}  // namespace nerth

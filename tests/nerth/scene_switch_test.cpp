/*
 * Loads the scenes "home" and "away" in turn and checks what is on screen, which callbacks ran and
 * what was logged. Start() runs a function that fills the home scene, while the away scene is
 * filled by its own Loading callback when Scene.Load() reaches it. Without a fade the switch is
 * complete when Load() returns; with one, the test must run the device's clock to the middle,
 * where the scenes change, and on to the end. SeenAt() lists what is drawn at a spot, so a test
 * gives its objects spots of their own to tell them apart.
 */
#include "test_game.h"

namespace nerth {
namespace {

using SceneSwitching = TestGame;

TEST_F(SceneSwitching, SwapsWhatIsSeenAndHoldsOnlyTheNewScenesPictures) {
  config.build = true;
  // Puts one object of each of four kinds at the same place. The bar accounts for the three
  // rectangles in the lists below, which follow the order of creation.
  const auto furnish = [this](const std::string& image, Point place) {
    nerth->Bar.New({.id = image + "Bar", .position = place});
    nerth->Object.New({.id = image, .image = image, .position = place});
    nerth->Text.New({.id = image + "Text", .text = "Hi", .position = place});
    nerth->Line.New({.id = image + "Line", .points = {place, kCenter}});
  };
  away.Loading = [&] { furnish("slider", kOtherSpot); };
  Start([&] { furnish("point", kSpot); });
  EXPECT_THAT(SeenAt(kSpot),
              ElementsAre("rectangle", "rectangle", "rectangle", "point", "Hi", "line"));
  EXPECT_THAT(SeenAt(kOtherSpot), IsEmpty());

  EXPECT_TRUE(nerth->Scene.Load("away"));
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
  EXPECT_THAT(SeenAt(kOtherSpot),
              ElementsAre("rectangle", "rectangle", "rectangle", "slider", "Hi", "line"));
  // Both scenes use one picture each, so a count of 1 shows that "point" was released when
  // "slider" came in.
  EXPECT_EQ(device->GetEngine().display.TextureCount(), 1u);
  EXPECT_EQ(nerth->Scene.GetCurrent(), "away");
  EXPECT_EQ(nerth->Scene.GetLast(), "home");
}

TEST_F(SceneSwitching, ReturnsEverythingToItsCreationState) {
  Start([this] {
    nerth->Object.New({.id = "ship",
                       .image = "point",
                       .frame = {"loading"},
                       .position = kSpot,
                       .info = {{"lives", 3}}});
    nerth->Object.New({.id = "spare", .image = "point"});
    nerth->Text.New({.id = "text", .position = kOtherSpot});
    nerth->Line.New({.id = "line"});
    nerth->Bar.New({.id = "bar", .position = kOtherSpot});
  });
  for (const char* id : {"ship", "spare", "text", "bar"}) nerth->Position.Set(id, kEmptySpot);
  for (const char* id : {"ship", "text", "line"}) nerth->Alpha.Set(id, 0.5);
  // With keep set, this alpha outlasts the reload, while the 0.5 given to the others goes back to
  // 1.
  nerth->Alpha.Set("spare", 0.25, /*keep=*/true);
  nerth->Frame.Set("ship", 2);
  nerth->Rotation.Set("ship", 90);
  nerth->Scale.Set("ship", 2);
  // Reloading must restore "lives" and also drop "hurt", which wasn't there at creation.
  nerth->Info.Object("ship") = {{"lives", 0}, {"hurt", true}};
  nerth->Text.Set("text", 7);
  nerth->Line.AddPoint("line", kSpot);
  nerth->Bar.Set("bar", 10);
  nerth->Gravity.Set(false);

  // Loading the scene that is already current rebuilds it, which undoes the changes above.
  nerth->Scene.Load("home");
  EXPECT_THAT(SeenAt(kEmptySpot), IsEmpty());
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  for (const char* id : {"ship", "text", "line"}) EXPECT_EQ(nerth->Alpha.Get(id), 1) << id;
  EXPECT_EQ(nerth->Alpha.Get("spare"), 0.25);
  // "spare" was created without a position, so it is hidden again although it had been placed at
  // kEmptySpot.
  EXPECT_EQ(nerth->Object.IsHided("spare"), true);
  EXPECT_EQ(nerth->Rotation.Get("ship"), 0);
  EXPECT_EQ(nerth->Scale.Get("ship"), Size(1, 1));
  EXPECT_EQ(nerth->Info.Object("ship"), (Fields{{"lives", 3}}));
  EXPECT_THAT(SeenAt(kOtherSpot), Contains("7"));
  EXPECT_EQ(nerth->Line.GetTotal("line"), 2);
  EXPECT_EQ(nerth->Bar.Get("bar"), 100);
  EXPECT_EQ(nerth->Gravity.Get(), Point(0, 10));
}

TEST_F(SceneSwitching, LoadsOnlyWhatCacheNamesAndCopiesParametersAfterEachInitialize) {
  away.Loading = [this] {
    nerth->Object.New({.id = "named", .image = "point", .position = kSpot});
    nerth->Object.New({.id = "other", .image = "loading", .position = kOtherSpot});
  };
  // Sets 1, which the parameter 5 then replaces before Cache and Start run, so both note 5.
  away.Initialize = [this] { away.level = 1; };
  away.Cache = [this] {
    Note("Cache")(1.0 * away.level);
    // The repeated name is logged and dropped, and "nothing", which no object bears, passes
    // without a line.
    nerth->Cache(Ids{"named", "nothing", "named"});
  };
  away.Start = [this] { Note("Start")(1.0 * away.level); };
  Start();
  // When both lists are given, `param` wins over `parameters`: the level becomes 5 and not 9.
  nerth->Scene.Load({.scene = "away",
                     .param = {{"level", 5}, {"list", {1, 2}}, {"win", true}},
                     .parameters = {{"level", 9}}});
  EXPECT_THAT(notes, ElementsAre("Cache 5", "Start 5"));
  EXPECT_THAT(TakeLog(),
              ElementsAre("Removing duplicated cached item: named", "Collecting garbage.. done!",
                          "", "Reloading objects for scene 'away'..",
                          "         Load with parameters:", "              [ level ] = '5'",
                          "              [ list ] = 'table'", "              [ win ] = 'true'",
                          "Scene 'away' is loaded sucessfull.."));
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  // "other" was not named in Cache, so a plain rectangle is drawn instead of its picture.
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("rectangle"));
  EXPECT_THAT(nerth->Info.CachedObjects(), ElementsAre("named"));

  // Caching an object hides it until Show() is called, and then it has its picture.
  nerth->Object.Cache("other");
  EXPECT_THAT(SeenAt(kOtherSpot), IsEmpty());
  nerth->Object.Show("other");
  EXPECT_THAT(SeenAt(kOtherSpot), ElementsAre("loading"));
}

TEST_F(SceneSwitching, FadesThroughBlackAndDropsRequestsMeanwhile) {
  Start();
  // A fade of true takes 250 ms each way, a number takes that many. With true the screen is almost
  // black at 249, the scene changes at 250, a request at 499 is still refused, and one at 500 is
  // taken.
  for (const auto& [fade, half] : {std::pair<Fade, double>{true, 250}, {600.0, 600}}) {
    nerth->Scene.Load({.scene = "away", .fade = fade});
    device->RunFor(half - 1);
    EXPECT_FALSE(nerth->Scene.Load("away"));
    EXPECT_EQ(nerth->Scene.GetCurrent(), "home");
    ASSERT_THAT(SeenAt(kCenter), ElementsAre("rectangle"));
    EXPECT_GT(NodesAt(kCenter)[0]->alpha, 0.85);
    device->RunFor(1);
    EXPECT_EQ(nerth->Scene.GetCurrent(), "away");
    device->RunFor(half - 1);
    EXPECT_FALSE(nerth->Scene.Load("home"));
    device->RunFor(1);
    // Besides proving that requests are taken again, this brings back "home" for the next round.
    EXPECT_TRUE(nerth->Scene.Load("home"));
    device->RunFrames(1);
    EXPECT_THAT(SeenAt(kCenter), IsEmpty());
  }
}

TEST_F(SceneSwitching, EndsAPauseAndStopsTheSoundUnlessAskedNotTo) {
  home.Pause = Note("home");
  away.Pause = Note("away");
  Start();
  nerth->Sound.Play({.sound = "music", .loop = true});
  nerth->Pause.Set(true);
  nerth->Scene.Load({.scene = "away", .sound = true});
  // The pause ends in the scene that was paused, so "away" hears nothing of it.
  EXPECT_THAT(notes, ElementsAre("home paused", "home unpaused"));
  EXPECT_THAT(Volumes(), ElementsAre(1));
  nerth->Scene.Load("away");
  EXPECT_THAT(Volumes(), IsEmpty());
}

TEST_F(SceneSwitching, GoesOnAfterACallbackFailsOrAParameterDoesNotFit) {
  away.Initialize = [] { throw std::runtime_error("no luck"); };
  away.Start = Note("Start");
  Start();
  EXPECT_TRUE(nerth->Scene.Load({.scene = "away", .param = {{"level", "five"}}}));
  EXPECT_THAT(notes, ElementsAre("Start"));
  // Text doesn't fit a number, so the level keeps its 0 and the switch goes on.
  EXPECT_EQ(away.level, 0);
  EXPECT_THAT(TakeLog(), testing::IsSupersetOf(
                             {"Event:Initialize() failed or not found", "         no luck"}));
}

TEST_F(SceneSwitching, TakesARequestFromStartEvenInTheMiddleOfAFade) {
  away.Loading = [this] { nerth->Object.New({.id = "a", .image = "loading", .position = kSpot}); };
  away.Start = [this] { nerth->Scene.Load("home"); };
  Start([this] { nerth->Object.New({.id = "h", .image = "point", .position = kSpot}); });
  nerth->Scene.Load({.scene = "away", .fade = true});
  // The fade would take 500 ms. At 250 the away scene starts and asks for "home", which is granted
  // although requests from outside are dropped at that time.
  device->RunFor(600);
  EXPECT_EQ(nerth->Scene.GetLast(), "away");
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  EXPECT_THAT(SeenAt(kCenter), IsEmpty());
}

}  // namespace
}  // namespace nerth

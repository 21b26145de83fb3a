/*
 * Runs the framework's start-up from configuration to first scene on a headless engine and checks
 * what can be observed from outside: log lines, callback order, visible nodes, clock time, sounds,
 * alerts and vibrations. Tests change config, options and the scripts home, away and global first,
 * because Launch reads them, and then call FinishStartUp to run frames until the finish flag is
 * set. TakeLog and TakeNotes empty what they return, so each later check sees just what came after
 * the previous one. Tests that call Launch or Start repeatedly get a new engine and framework each
 * time.
 */
#include <regex>

#include "nerth/common/strings.h"
#include "test_game.h"

namespace nerth {
namespace {

using StartUp = TestGame;
using testing::IsSupersetOf;
using testing::MatchesRegex;

// Compares the whole log in order, so an extra, missing or moved line fails the test. The load
// line varies from run to run and is therefore matched by a pattern.
TEST_F(StartUp, LogsEveryStageInOrder) {
  config.images.resize(1);
  config.effects = {{"boom", Size{9, 9}, 1, {"Library/Color/black.png"}}};
  // Both of these callbacks are announced under 'away' in the expected log, while the Touch of
  // home gets no line of its own.
  away.Loop = Note("Loop");
  away.Pause = Note("Pause");
  home.Touch = Note("Touch");
  Launch();
  FinishStartUp();
  const std::vector<testing::Matcher<std::string>> expected = {
      "Library 'NerthAPI' loaded successfull!\n",
      "'Test' is starting up..",
      "Debug logs is 'enabled'.",
      "Calculating info for 'Android' device.",
      "Loading game in 'landscape' screen mode..",
      "Full resolution size: 480x320 pixels.\n",
      "Loading 18 files in project..\n",
      "Image file 'Library/LoadManager/point.png' load sucessfull..",
      "",
      "Sound file 'sound-menu.mp3' load sucessfull.. ",
      "Loading user preferences from file.. done!",
      "All resource is sucessfull loaded!\n",
      "Starting up loading scenes..\n",
      "Scene 'default' is now starting up..",
      "Scene 'default' is now loading resources..",
      "Scene 'default' is now synchronized..",
      "",
      "Scene 'away' is now starting up..",
      "Scene 'away' is now loading resources..",
      "Loop() Event finded and registered on..",
      "Pause() Event finded and registered..",
      "Scene 'away' is now synchronized..",
      "",
      "Starting loading particle effects..",
      "Image file 'Library/Color/black.png' load sucessfull..",
      "Test is sucessfull loaded!\n",
      "Default system 'System' is already inserted!",
      "Default system 'Touch' is already inserted..",
      "Default system 'Movement' is already inserted..",
      "Default system 'Loop' is already inserted..",
      "Default system 'Movimentation' is already inserted..",
      "Default system 'Transition' is already inserted..",
      "Default system 'Collision' is already inserted..",
      "Default system 'Animation' is already inserted..",
      "Default system 'Timer' is already inserted..",
      "Default system 'Button' is already inserted..",
      "Default system 'Accelerometer' is already inserted!",
      "Default system 'Collider' is already inserted!",
      "Default system 'KeyPress' is already inserted!",
      "Finish loading system modules!\n",
      MatchesRegex("Game loaded in [0-9]+ms.. using [0-9]+ kbytes in memory!\n"),
      "Collecting garbage.. done!",
      "Scene 'home' is loaded sucessfull.."};
  EXPECT_THAT(TakeLog(), ElementsAreArray(expected));
}

// Checks the order in which start-up tries out the callbacks. They get neutral arguments: a first
// enumerator, an empty id and an unlocked state turn into empty words, which Note drops, so
// "Button" and "Collider" stand alone.
TEST_F(StartUp, ProbesEachCallbackOnceAndEntersTheFirstSceneLast) {
  // Filled by position, so the order must follow the fields of Script; "Memory" lands in
  // MemoryWarning.
  home = {Note("Loading"),  Note("Initialize"), Note("Cache"),    Note("Start"),
          Note("Loop"),     Note("Touch"),      Note("Movement"), Note("Button"),
          Note("Collider"), Note("Accelerate"), Note("Shake"),    Note("System"),
          Note("KeyPress"), Note("Memory"),     Note("Pause")};
  // Start of 'away' never shows up in the expected notes, because the scene is probed but not
  // entered.
  away = {.Loading = Note("away.Loading"),
          .Initialize = Note("away.Initialize"),
          .Start = Note("away.Start"),
          .Loop = Note("away.Loop")};
  // An exception here must not stop start-up: Global.Start is still the last note.
  global.Initialize = [] { throw std::runtime_error("ignored"); };
  global.Start = Note("Global.Start");
  Launch();
  FinishStartUp();
  EXPECT_THAT(notes,
              ElementsAre("Loading", "Initialize", "away.Loading", "away.Initialize", "away.Loop 0",
                          "Start", "Loop 0", "Accelerate 0,0", "Shake", "Collider", "Touch -1,-1",
                          "Button", "Movement -1,-1", "Cache", "KeyPress", "Memory", "System",
                          "Pause", "Initialize", "Cache", "Initialize", "Start", "Global.Start"));
}

TEST_F(StartUp, ShowsASplashAndAGrowingBarAndThenRemovesThem) {
  // The missing sound holds start-up for three seconds, with 5 of its 20 units done.
  config.sounds = {{"music", "missing.mp3"}};
  Launch();
  device->RunFor(1000);
  // Must be an ASSERT, since the next line reads element 0 and would go out of bounds on an empty
  // result.
  ASSERT_THAT(SeenAt(kCenter), ElementsAre("black"));
  EXPECT_NEAR(NodesAt(kCenter)[0]->alpha, 0.5, 0.02);
  EXPECT_THAT(SeenAt({240, 288}), ElementsAre("slider"));
  EXPECT_THAT(SeenAt({240, 248}), ElementsAre("loading"));
  // The bar starts at x = 140 and is 205 wide when full, so 5 of 20 units give 205 / 4 = 51.25.
  // Its centre lies half of that further right, and the point sits at its right end.
  EXPECT_THAT(SeenAt({140 + 51.25 / 2, 288}), ElementsAre("percent"));
  EXPECT_THAT(SeenAt({140 + 51.25, 289}), ElementsAre("point"));
  EXPECT_THAT(TakeLog(), Contains("Failed to load sound file 'missing.mp3'.."));
  // Drops the errors recorded so far, because TearDown fails on any that remain.
  TakeErrors();

  FinishStartUp();
  // The wait for the missing sound makes up nearly the whole start-up time; the tolerance covers
  // the frames around it.
  EXPECT_NEAR(device->GetEngine().clock.Now(), 3000, 20);
  device->RunFrames(1);
  // The last place is the right end of the full bar, 140 + 205 = 345.
  for (const Point place : {kCenter, {240, 288}, {240, 248}, {345, 289}}) {
    EXPECT_THAT(SeenAt(place), IsEmpty());
  }
}

TEST_F(StartUp, MakesTheEffectPicturesInTheirStageSoThatTheLoadLineCountsThem) {
  // Also a configured image, so that the effect's is its second line.
  const std::string effectFile = "Library/LoadManager/slider.png";
  // Returns a copy, as the log it searches is local. Without a load line it returns an empty
  // string, on which stoi in the next lambda throws and so fails the test.
  const auto loadLine = [this] {
    const Strings log = TakeLog();
    const auto line = std::ranges::find_if(
        log, [](const std::string& text) { return text.starts_with("Game loaded in "); });
    return line == log.end() ? "" : *line;
  };
  const auto kilobytes = [](const std::string& line) {
    std::smatch number;
    std::regex_search(line, number, std::regex("using ([0-9]+) kbytes"));
    return std::stoi(number[1]);
  };
  // Enough images that start-up outlasts a frame, and the frame clock stands at a fraction.
  for (int image = 0; image < 40; ++image) {
    // The names must differ, but the file may be the same for all of them.
    config.images.push_back({fmt::format("extra{}", image), "Library/Color/black.png", Size{1, 1}});
  }
  Launch();
  FinishStartUp();
  // The baseline: the second run differs from this one by the effect alone, so the difference in
  // kilobytes is the effect's.
  const int without = kilobytes(loadLine());

  config.effects = {{"boom", Size{9, 9}, 1, {effectFile}}};
  Launch();
  // Stops in the middle of start-up, once the file has been logged for the configured image and
  // again for the effect. It reads the recorded lines directly, label included, because TakeLog
  // would empty them while they are still being counted.
  ASSERT_TRUE(device->RunUntil(
      [&] {
        return std::ranges::count(
                   device->Recorded().lines,
                   fmt::format("NerthAPI: Image file '{}' load sucessfull..", effectFile)) == 2;
      },
      20'000));
  EXPECT_THAT(SeenAt(kHidePos), ElementsAre("slider"));
  FinishStartUp();
  const std::string line = loadLine();
  EXPECT_EQ(kilobytes(line), without + 70);
  const double total = nerth->State().time.Total();
  // A whole total would read the same with or without rounding, so the next check needs a fraction
  // to prove anything.
  ASSERT_NE(total, std::round(total));
  EXPECT_THAT(line, testing::StartsWith(fmt::format("Game loaded in {}ms..", NumberText(total))));
}

// Covers a module that throws at once, one that throws after making its scene, a scene whose
// Loading throws and a scene listed twice. The first two are left out of the game; 'away' stays
// usable in spite of its failed Loading.
TEST_F(StartUp, GoesOnWithoutScenesThatFail) {
  config.scenes = {"broken", "half", "away", "away"};
  config.modules["broken"] = [] { throw std::runtime_error("no luck"); };
  config.modules["half"] = [this] {
    // Makes the scene first, so the later throw has to undo a scene that already exists:
    // Load("half") must fail below.
    ModuleOf(away)();
    throw std::runtime_error("too late");
  };
  away.Loading = [] { throw std::runtime_error("no pictures"); };
  Launch();
  FinishStartUp();
  // Two failed modules wait 3 seconds each, which gives 6000; the failed Loading and the duplicate
  // add no wait.
  EXPECT_NEAR(device->GetEngine().clock.Now(), 6000, 20);
  EXPECT_THAT(TakeLog(),
              IsSupersetOf({"Failed! Error in scene 'broken'..", "         no luck",
                            "Game will continue loading without scene 'broken' in 3 seconds..",
                            "Event:Loading() failed or not found..", "         no pictures",
                            "Failed! You can't load the same scene 'away' two times.."}));
  EXPECT_FALSE(nerth->Scene.Load("broken"));
  EXPECT_FALSE(nerth->Scene.Load("half"));
  EXPECT_THAT(TakeLog(), ElementsAre("Scene 'broken' not found!", "Scene 'half' not found!"));
  EXPECT_TRUE(nerth->Scene.Load("away"));
}

// Oddity does not derive from std::exception, so a handler for that type alone would let it
// through.
TEST_F(StartUp, WhatIsThrownNeedNotBeAnExceptionToCountAsAFailure) {
  struct Oddity {};
  bool playing = false;
  // The generic parameter pack lets one lambda serve callbacks of every signature used here.
  const auto odd = [](auto...) { throw Oddity{}; };
  // Stays quiet while start-up probes the callbacks, so that those of home are kept, and throws
  // only once playing is set.
  const auto oddInPlay = [&playing](auto...) {
    if (playing) throw Oddity{};
  };
  config.scenes = {"odd", "away"};
  config.modules["odd"] = odd;
  away.Loading = odd;
  away.Loop = odd;
  home.Loop = oddInPlay;
  home.Touch = oddInPlay;
  global.Start = odd;
  Launch();
  FinishStartUp();
  const std::string error = "         a failure of an unknown kind";
  const Strings log = TakeLog();
  // IsSupersetOf needs a separate log line for each entry, so naming error twice demands two such
  // lines.
  EXPECT_THAT(log, IsSupersetOf(Strings{"Failed! Error in scene 'odd'..", error,
                                        "Event:Loading() failed or not found..", error}));
  EXPECT_THAT(log, Not(Contains("Loop() Event finded and registered on..")));

  playing = true;
  device->Tap(kSpot);
  device->RunFrames(1);
  EXPECT_THAT(TakeLog(), ElementsAre("Event:Touch() failed or not found: x100 y100", error,
                                     "Event:Loop() failed or not found", error));
  nerth->Scene.Load("away");
  TakeLog();
  // The Loop of 'away' threw when it was probed and was not registered, so frames in that scene
  // log nothing.
  device->RunFrames(2);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// Assigning a configuration with nothing but a file name also removes the modules, so even the
// default scene cannot be found. Frames and a tap must still pass without a scene.
TEST_F(StartUp, FillsInAnEmptyConfigurationAndRunsWithoutAScene) {
  config = {.file = "missing"};
  Launch();
  FinishStartUp();
  device->RunFrames(2);
  device->Tap(kSpot);
  EXPECT_THAT(TakeLog(),
              IsSupersetOf({"Missing game name info, setting game as 'Unknown' name.",
                            "Missing game version info, setting game as '1.0' version.",
                            "Missing orientation info, setting game as 'portrait' orientation.",
                            "Loading game in 'portait' screen mode..",
                            "Missing splash screen, setting game 'without' splash screen..",
                            "Default Scene failed to load..", "Scene 'missing' not found!"}));
  EXPECT_EQ(nerth->Game.GetResolution(), Size(320, 576));
}

TEST_F(StartUp, HasRoomForTwentySixScenes) {
  config.scenes.clear();
  // Counting starts at 2 because home is the first scene, so a name equals the scene's place. "2"
  // to "26" are the 25 that fit beside the default one, and "27" is one too many.
  for (int number = 2; number <= 27; ++number) {
    // emplace_back returns the new name, which serves at once as the key of its module.
    config.modules[config.scenes.emplace_back(std::to_string(number))] = ModuleOf(away);
  }
  Launch();
  FinishStartUp();
  EXPECT_THAT(TakeLog(),
              IsSupersetOf({"You can't load more than 25 (+default) scenes..",
                            "Failed! Double scene loading.. current scene not loaded."}));
  EXPECT_TRUE(nerth->Scene.Load("26"));
  EXPECT_FALSE(nerth->Scene.Load("27"));
}

// The Loop of 'away' runs as a probe during start-up, where loading, spawning, playing and pausing
// must have no effect. The Start of home comes later: its sound already plays, but its alert and
// vibration are still dropped.
TEST_F(StartUp, DropsRequestsThatComeTooEarly) {
  away.Loading = [this] { nerth->Prefab.New({.id = "coin", .image = "point"}); };
  away.Loop = [this](double) {
    EXPECT_FALSE(nerth->Scene.Load("away"));
    EXPECT_FALSE(nerth->Prefab.Spawn("coin"));
    nerth->Sound.Play({"music"});
    nerth->Pause.Set(true);
    EXPECT_THAT(Volumes(), IsEmpty());
    EXPECT_FALSE(nerth->Pause.Get());
  };
  home.Start = [this] {
    nerth->Sound.Play({"music"});
    nerth->Alert.Show("Hello");
    nerth->System.Vibrate();
  };
  Start();
  EXPECT_THAT(Volumes(), ElementsAre(1));
  EXPECT_THAT(device->Alerts(), IsEmpty());
  EXPECT_EQ(device->Vibrations(), 0);

  // Enters home again after start-up, so the same Start now gets its alert and vibration through.
  nerth->Scene.Load("home");
  EXPECT_THAT(device->Alerts(), ElementsAre(engine::Alert{"Test", "Hello", "OK"}));
  EXPECT_EQ(device->Vibrations(), 1);
}

// The limits show how far each screen reaches past the 480 x 320 content: Android gains 48 on both
// sides, 480 + 96 = 576 in width, and the iPad gains 18.4 above and below.
TEST_F(StartUp, DetectsTheDeviceAndItsScreen) {
  using enum engine::DeviceProfile;
  const std::tuple<engine::DeviceProfile, std::string, std::string, Point, Point> cases[] = {
      {kAndroid, "Android", "Android", {-48, 0}, {528, 320}},
      {kKindleFire, "KindleFire", "Android", {-48, 0}, {528, 320}},
      {kIPhone, "iPhone", "iOS", {0, 0}, {480, 320}},
      {kIPad, "iPad", "iOS", {0, -18.4}, {480, 338.4}}};
  for (const auto& [profile, name, platform, topLeft, bottomRight] : cases) {
    for (const bool simulator : {false, true}) {
      options.device = profile;
      options.simulator = simulator;
      Start();
      EXPECT_EQ(nerth->Info.Device(), name);
      EXPECT_EQ(nerth->Info.Platform(), platform);
      EXPECT_EQ(nerth->Info.IsSimulator(), simulator);
      const auto [left, right, up, down] = nerth->Game.GetScreen().limit;
      // Comparing the words rounds to five significant digits, which hides floating-point noise in
      // values such as -18.4.
      EXPECT_EQ(Word(Point{left, up}), Word(topLeft));
      EXPECT_EQ(Word(Point{right, down}), Word(bottomRight));
      // Asking for a named screen gives that screen's width, whatever device is running.
      EXPECT_EQ(nerth->Game.GetScreen("ANDROID").x, 576);
    }
  }
}

TEST_F(StartUp, SilencesTheLogInReleases) {
  // Each row is build, isBuild, simulator and whether the log speaks. A build is silent on a
  // device but speaks in the simulator, while isBuild silences it even there.
  const std::array<bool, 4> cases[] = {{false, false, false, true},
                                       {true, false, false, false},
                                       {true, false, true, true},
                                       {false, true, true, false}};
  for (const auto& [build, isBuild, simulator, speaks] : cases) {
    config.build = build;
    config.isBuild = isBuild;
    options.simulator = simulator;
    Launch();
    FinishStartUp();
    const Strings log = TakeLog();
    // This line appears in every case, so silence means a log of exactly one line.
    EXPECT_EQ(log.at(0), "Library 'NerthAPI' loaded successfull!\n");
    EXPECT_EQ(log.size() > 1, speaks) << build << isBuild << simulator;
  }
}

TEST_F(StartUp, StampsTheLogWithTheTimeOnlyOnceItIsOver) {
  config.advanced = {.time = true};
  Launch();
  FinishStartUp();
  EXPECT_EQ(TakeLog().back(), "Scene 'home' is loaded sucessfull..");
  nerth->debug(7);
  nerth->debug("more", "MOD:WITHOUT");
  nerth->debug("/n", "MOD:WITHOUT");
  // The time stands before the label, so TakeLog, which cuts the label only at the head of a line,
  // leaves it in. MOD:WITHOUT puts nine spaces in place of the label, and "/n" gives a line
  // without even a stamp.
  EXPECT_THAT(TakeLog(), ElementsAre(MatchesRegex("..:..:..:NerthAPI: 7"),
                                     MatchesRegex("..:..:..: {9}more"), ""));
}

}  // namespace
}  // namespace nerth

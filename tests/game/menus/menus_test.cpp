/*
 * Walks through the main menu, the level selection, the result screen and the options as a player
 * would, by tapping a button and waiting for the scene it leads to. Results are loaded directly
 * instead of being played for, and what they unlock stays with the Play object, so the order of
 * results within a test matters. A test that needs a restart builds a new Play on the same
 * documents folder. The star test compares screenshots, since no property of an object tells what
 * it covers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "engine/sdl/surfaces.h"
#include "game/challenges.h"
#include "game/routes.h"
#include "play.h"

namespace game {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;
using testing::EndsWith;

constexpr char kMenuMusic[] = "sound-menu.mp3";

void ShowResult(Play& play, int world, int level, bool win) {
  // The challenge has to be loaded first, because the result belongs to it and its retry button
  // leads back to it. The world must be one of the 1 to 7 in the list, or at() throws.
  play.Enter(kChallenges.at(world - 1).scene, level);
  play.nerth.Scene.Load(ToResult(win));
  ASSERT_TRUE(play.WaitFor("endgame"));
}

// One character a level: '*' won, 'o' open, '-' locked.
std::string LevelsShown(Play& play) {
  std::string shown;
  for (int level = 1; level <= kLevelCount; ++level) {
    const std::string id = LevelButtonId(level, play.global.world);
    shown += play.nerth.Frame.Get(id) == nerth::kLockedFrame ? '-' : 'o';
    for (const std::string& star : play.nerth.Info.CachedObjects()) {
      // A star has no link to its level, so it is known by its place, 20 below the centre of the
      // button. It overrides the character that the frame gave.
      if (play.At(star) == play.At(id) + Point{0, 20}) shown.back() = '*';
    }
  }
  return shown;
}

engine::Bitmap Shoot(Play& play, const support::TemporaryFolder& folder) {
  // Every shot overwrites the same file, so it is decoded before the next one is taken.
  const auto file = folder.Path() / "shot.png";
  play.device.SaveScreenshot(file);
  return engine::DecodePicture(file);
}

bool IsWhite(const engine::Pixel& pixel) { return pixel.color == engine::Color{255, 255, 255}; }

// Whether a white pixel lies within `reach` pixels of x, y.
bool NearWhite(engine::Bitmap& shot, int x, int y, int reach) {
  // The square is clipped to the picture, so pixels near an edge can be asked about too.
  for (int row = std::max(0, y - reach); row <= std::min(shot.height - 1, y + reach); ++row) {
    for (int column = std::max(0, x - reach); column <= std::min(shot.width - 1, x + reach);
         ++column) {
      if (IsWhite(shot.At(column, row))) return true;
    }
  }
  return false;
}

TEST(MainMenu, EachChallengeButtonOpensItsOwnLevelsAndTheMusicPlaysOn) {
  const std::pair<Point, int> buttons[] = {{{120, 85}, 1}, {{360, 85}, 2},  {{240, 85}, 3},
                                           {{96, 155}, 4}, {{192, 155}, 5}, {{288, 155}, 6},
                                           {{384, 155}, 7}};
  Play play;
  EXPECT_EQ(play.Text("gameName"), "- Orvinal -");
  EXPECT_EQ(play.nerth.Bar.Get("completeBar"), 0);
  for (const auto& [position, world] : buttons) {
    play.device.Tap(position);
    ASSERT_TRUE(play.WaitFor("levels"));
    for (const Challenge& challenge : kChallenges) {
      EXPECT_EQ(play.Shows(LevelButtonId(1, challenge.world)), challenge.world == world);
    }
    EXPECT_FALSE(play.Shows(LevelButtonId(10, world)));
    play.Follow("backWorld", "mainmenu");
  }
  // After seven trips there is still one sound, so coming back to the menu did not start the music
  // a second time.
  EXPECT_EQ(play.nerth.Engine().audio.Playing().size(), 1U);
  EXPECT_EQ(play.Volume(kMenuMusic), 0.75);
  // Nothing was won, yet opening the levels of each challenge counts its first one: 7 of 7 * 9 =
  // 63 levels, or about 11.1 percent.
  EXPECT_NEAR(*play.nerth.Bar.Get("completeBar"), 700.0 / 63, 1e-9);
}

TEST(MainMenu, SlidingOffTheSoundToggleOpensNothing) {
  Play play;
  play.device.SendTouch(TouchPhase::kBegan, {30, 85});
  // The finger is lifted far below the toggle, which must neither switch the sound nor press what
  // lies there.
  play.device.SendTouch(TouchPhase::kEnded, {30, 250});
  play.Frames(30);
  EXPECT_EQ(play.CurrentScene(), "mainmenu");
  EXPECT_EQ(play.Volume(kMenuMusic), 0.75);
}

TEST(MainMenu, SoundStaysOffThroughAResultAndTheToggleShowsIt) {
  Play play;
  play.Tap("soundi");
  // The last level has no successor, which is why next leads to the main menu below.
  ShowResult(play, 6, kLevelCount, true);
  // A volume of 0 says that the sound plays silently; a sound that is not playing has no volume at
  // all.
  EXPECT_EQ(play.Volume("sound-win.mp3"), 0);
  play.Follow("next", "mainmenu");
  EXPECT_EQ(play.Volume(kMenuMusic), 0);
  EXPECT_FALSE(play.Shows("soundi"));
  play.Tap("soundo");
  EXPECT_EQ(play.Volume(kMenuMusic), 0.75);
}

TEST(LevelSelect, OpensOnlyUnlockedLevelsAndStarsThoseWon) {
  Play play;
  play.Follow("playFuses", "levels");
  EXPECT_EQ(LevelsShown(play), "o--------");
  play.Tap("level2world6");
  play.Frames(30);
  EXPECT_EQ(play.CurrentScene(), "levels");

  for (int level = 1; level <= kLevelCount; ++level) {
    ShowResult(play, 6, level, true);
    play.Follow("menu", "levels");
    // After level 3 this gives "***o-----". After the last level the cut drops the whole tail and
    // leaves nine stars.
    EXPECT_EQ(LevelsShown(play), (std::string(level, '*') + "o-------").substr(0, kLevelCount));
  }
  EXPECT_EQ(play.Volume(kMenuMusic), 0.75);

  play.Follow("level4world6", "pre-challenge");
  // The list is complete, so nothing else may have been printed since the start.
  EXPECT_THAT(play.device.Recorded().lines,
              ElementsAre(EndsWith("loaded successfull!\n"), "world: 6", "level: 4"));
  play.Follow("continue", "fuziveis");
  EXPECT_EQ(play.global.level, 4);
}

// The numbers are white with a black rim; a star may come no nearer to the white than that rim.
TEST(LevelSelect, StarsLeaveTheLevelNumbersWhole) {
  constexpr int kRim = 6;  // In the pixels of a screenshot, for numbers of size 35.
  const support::TemporaryFolder folder;
  Play play;
  for (const Challenge& challenge : kChallenges) {
    SCOPED_TRACE(challenge.stem);
    // A level gets its star when the one after it is unlocked, so the loop runs one past the last
    // level to star the ninth.
    for (int level = 2; level <= kLevelCount + 1; ++level) {
      play.nerth.Button.Unlock(LevelButtonId(level, challenge.world), false);
    }
    play.Follow(fmt::format("play{}", challenge.stem), "levels");
    ASSERT_EQ(LevelsShown(play), std::string(kLevelCount, '*'));
    engine::Bitmap starred = Shoot(play, folder);
    for (const std::string& id : play.nerth.Info.CachedObjects()) {
      if (id.starts_with("starLevel#")) play.nerth.Object.Hide(id);
    }
    // No frame runs between the two shots, so the hidden stars alone account for the pixels that
    // differ.
    engine::Bitmap bare = Shoot(play, folder);

    int covered = 0;
    for (int y = 0; y < bare.height; ++y) {
      for (int x = 0; x < bare.width; ++x) {
        const bool star = starred.At(x, y).color != bare.At(x, y).color;
        // White is looked for in the bare picture, because in the other one a star may already
        // hide it.
        covered += star && NearWhite(bare, x, y, kRim);
      }
    }
    EXPECT_EQ(covered, 0);
    play.Follow("backWorld", "mainmenu");
  }
}

TEST(ResultScreen, ALossOffersOnlyRetryAndAWinTheNextLevel) {
  Play play;
  ShowResult(play, 7, 3, false);
  EXPECT_TRUE(play.ShowsLoss());
  EXPECT_FALSE(play.Shows("next"));
  play.Follow("retry", "pre-challenge");
  play.Follow("continue", "pontos");
  EXPECT_EQ(play.global.level, 3);

  ShowResult(play, 7, 3, true);
  EXPECT_TRUE(play.ShowsWin());
  play.Follow("next", "pre-challenge");
  play.Follow("continue", "pontos");
  EXPECT_EQ(play.global.level, 4);
}

TEST(ResultScreen, ImpatientTapsOnNextSkipNoLevel) {
  Play play;
  play.Enter("pontos", 3);
  play.nerth.Scene.Load(ToResult(true));
  ASSERT_TRUE(play.FramesUntil([&] { return play.ShowsWin(); }, 20));
  // The win stays on screen for some frames after the first tap, and each further tap could raise
  // the level again. Only one may count, so 3 becomes 4.
  for (int frame = 0; frame < 30 && play.ShowsWin(); ++frame) {
    play.Tap("next");
    play.Frames(1);
  }
  EXPECT_EQ(play.CurrentScene(), "pre-challenge");
  EXPECT_EQ(play.global.level, 4);
}

TEST(ResultScreen, AsksForAnAdvertOnlyTheThirdTimeAndNoServiceHearsOfIt) {
  Play play({.game = {.developer = true}});
  // A reference suffices, as it sees the lines that later visits add.
  const auto& lines = play.device.Recorded().lines;
  std::vector<long> requests;
  for (int visit = 0; visit < 5; ++visit) {
    ShowResult(play, 6, 1, visit % 2 == 0);
    // The counts are running totals, so the single rise from 0 to 1 marks the third visit as the
    // only one that asked. Wins and losses alternate, and both count as visits.
    requests.push_back(std::ranges::count(lines, "NerthAPI: Ads:ShowPopUp() RevMob not working."));
  }
  EXPECT_THAT(requests, ElementsAre(0, 0, 1, 1, 1));
  EXPECT_THAT(play.device.Recorded().serviceCalls, testing::Each("AdvertLibrary.Hide()"));
}

TEST(Options, BabyModeTogglesAndOutlastsARestart) {
  // The folder outlives every Play of the loop, and each run starts from what the one before it
  // saved: 1 is off, 2 is on.
  const support::TemporaryFolder documents;
  const std::pair<int, std::string> runs[] = {
      {1, "Baby Mode turned on!"}, {2, "Baby Mode turned off!"}, {1, "Baby Mode turned on!"}};
  for (const auto& [frameOnEntry, alert] : runs) {
    Play play({.documents = documents.Path()});
    play.Follow("options", "options");
    EXPECT_EQ(play.nerth.Frame.Get("switchBaby"), frameOnEntry);
    play.Tap("switchBaby");
    EXPECT_NE(play.nerth.Frame.Get("switchBaby"), frameOnEntry);
    EXPECT_THAT(play.device.Alerts(), ElementsAre(engine::Alert{"Orvinal", alert, "OK"}));
    play.Follow("backFromOptions", "mainmenu");
  }
}

TEST(Options, OnlyASavedTrueTurnsBabyModeOn) {
  for (const char* saved : {"true", "false", "0", "1", R"("no")", R"("true")", "[]", "{}"}) {
    SCOPED_TRACE(saved);
    const support::TemporaryFolder documents;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the game reads it.
    std::ofstream(documents.Path() / "Orvinal.NerthAPI")
        << R"({"BabyModeActived":)" << saved << "}";
    Play play({.documents = documents.Path()});
    // Anything but true or false is kept aside, or the switch would write over it.
    const bool flag = std::string_view(saved) == "true" || std::string_view(saved) == "false";
    // The errors are taken out of the record, because the destructor of Play expects to find none.
    EXPECT_THAT(std::exchange(play.device.Recorded().errors, {}), testing::SizeIs(flag ? 0 : 1));
    play.Follow("options", "options");
    EXPECT_EQ(play.nerth.Frame.Get("switchBaby"), std::string_view(saved) == "true" ? 2 : 1);
  }
}

}  // namespace
}  // namespace game

/*
 * Tests what happens to saved progress when things go wrong: a kill in the middle of a save, two
 * runs on one folder, damaged files, values of the wrong type, and folders that cannot be used.
 * Most tests put a file or a run in place, start a Play on that folder, and compare the alerts,
 * the recorded errors and the files with what is expected. A save shares its folder with a lock,
 * which belongs to one run at a time, and with a ".damaged" copy if the old file could not be used
 * in full.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game/routes.h"
#include "play.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr char kSaveFile[] = "Orvinal.NerthAPI";

// Skips the fight by loading the result scene as a win, which is enough to unlock the second
// level.
void WinFirstLevel(Play& play) {
  play.Enter("chefaoDog", 1);
  play.nerth.Scene.Load(ToResult(true));
  ASSERT_TRUE(play.WaitFor("endgame"));
  EXPECT_EQ(play.nerth.Button.IsUnlocked("level2world1"), true);
}

// Empties the list as it hands it over, so the next call gives only newer errors, and those
// already expected do not count against the Play.
std::vector<std::string> TakeErrors(Play& play) {
  return std::exchange(play.device.Recorded().errors, {});
}

// Saves one count after another in a child process, and kills that about `percent` of the way
// through its second save, on a disk of any speed. Gives the last count that it saw saved.
int SaveUntilKilled(Play& play, int count, int percent) {
  int channel[2];
  if (pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("no child process");
  if (child == 0) {
    close(channel[0]);
    // Writing a count means that it has been saved, as the next save starts only after the write.
    // The first one written is the count that the caller passed in.
    while (write(channel[1], &count, sizeof count) > 0) {
      play.nerth.Function.SetInfo("count", ++count);
    }
    // Ends the child on the spot. Its copies of the game and of the folder are not destroyed, so
    // the parent's files stay.
    _exit(1);
  }

  // While the parent held this end open, the last reads would wait for ever instead of seeing the
  // child's end.
  close(channel[1]);
  const auto readCount = [&] { return read(channel[0], &count, sizeof count) > 0; };
  readCount();
  const auto firstSaveBegan = std::chrono::steady_clock::now();
  // The second count arrives once the first save is done, so the time between the two reads is the
  // length of one save. If that was 10 ms, 50 percent kills the child 5 ms into the second save.
  readCount();
  std::this_thread::sleep_for((std::chrono::steady_clock::now() - firstSaveBegan) * percent / 100);
  kill(child, SIGKILL);
  // Once the child is gone nothing more can be written, neither to the file nor to the pipe. What
  // is left in the pipe is then read, and a read that finds nothing leaves the count as it was.
  waitpid(child, nullptr, 0);
  while (readCount()) continue;
  close(channel[0]);
  return count;
}

TEST(Progress, AKillInMidSaveLeavesTheOldFileOrTheNew) {
  const support::TemporaryFolder documents;
  Play play({.documents = documents.Path()});
  WinFirstLevel(play);
  int count = 0;
  play.nerth.Function.SetInfo("count", count);

  const auto files = [&documents] {
    return std::ranges::distance(std::filesystem::directory_iterator(documents.Path()));
  };
  // A fixed seed gives the same percentages in each run. Those above 100 aim past the end of the
  // second save.
  engine::Random random(1);
  for (int kills = 0; kills < 200; ++kills) {
    const int done = SaveUntilKilled(play, count, random.Between(0, 120));
    // A file that was cut short would not parse, and the exception would fail the test.
    const auto saved = nerth::Value::parse(support::ReadFile(documents.Path() / kSaveFile));
    count = saved.at("count").get<int>();
    // The child may have finished a save without getting to report it: if 7 was the last count
    // seen, the file holds 7 or 8.
    ASSERT_THAT(count, testing::AnyOf(done, done + 1));
    ASSERT_EQ(saved.at("button").at("level2world1"), true);
    // The save, its lock, and at most the temporary file of the save that was cut short.
    ASSERT_LE(files(), 3);
  }
  // At least one save is completed before each kill, so 200 rounds raise the count by 200 or more.
  EXPECT_GE(count, 200);
  play.nerth.Function.SetInfo("count", count);
  // A save that runs to its end leaves no temporary file, not even the one from the last kill.
  EXPECT_EQ(files(), 2);
}

TEST(Progress, ASecondRunOnOneFolderSavesNothingAndSaysSoWhileTheFirstLosesNothing) {
  const support::TemporaryFolder documents;
  const auto saved = [&documents] {
    return nerth::Value::parse(support::ReadFile(documents.Path() / kSaveFile));
  };
  // Held by pointer, so that this run can be ended while the test goes on.
  auto first = std::make_unique<Play>(PlayOptions{.documents = documents.Path()});
  WinFirstLevel(*first);
  const nerth::Value afterFirstWin = saved();

  Play second({.documents = documents.Path()});
  EXPECT_THAT(TakeErrors(second), ElementsAre(HasSubstr("Another run of the game")));
  EXPECT_THAT(second.device.Alerts(),
              ElementsAre(testing::Field(&engine::Alert::message, HasSubstr("already running"))));
  // The second run may read the progress, though it cannot add to it.
  EXPECT_EQ(second.nerth.Button.IsUnlocked("level2world1"), true);
  second.Enter("chefaoDog", 2);
  second.nerth.Scene.Load(ToResult(true));
  ASSERT_TRUE(second.WaitFor("endgame"));
  // The second run's win must not reach the file, or it could overwrite what the first run saves.
  EXPECT_EQ(saved(), afterFirstWin);

  const auto switchBabyMode = [](Play& play) {
    ASSERT_TRUE(play.nerth.Scene.Load("options"));
    ASSERT_TRUE(play.WaitFor("options"));
    play.Tap("switchBaby");
  };
  switchBabyMode(*first);
  EXPECT_EQ(saved()["BabyModeActived"], true);
  // The switch made the first run save again, and its progress must still be there.
  EXPECT_EQ(saved()["button"], afterFirstWin["button"]);
  first.reset();

  // The first run's end frees the folder.
  Play third({.documents = documents.Path()});
  EXPECT_THAT(third.device.Alerts(), IsEmpty());
  // The third run finds the mode on and turns it off, which shows that it both reads and writes
  // the save.
  switchBabyMode(third);
  EXPECT_EQ(saved()["BabyModeActived"], false);
  EXPECT_EQ(saved()["button"], afterFirstWin["button"]);
}

TEST(Progress, ADamagedFileIsKeptAsideAndTheGamePlays) {
  std::string noise;
  for (engine::Random random(1); noise.size() < 4096;) noise += char(random.Between(0, 255));
  // Brackets nested this deep can exhaust the stack of a reader that calls itself for each level.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');

  // In turn: a save cut short, an empty file, random bytes, deep nesting, and valid JSON that is
  // no object.
  for (const std::string& damaged : {std::string(R"({"button":{"level2wor)"), std::string(), noise,
                                     R"({"button":)" + deep + "}", std::string("[true]")}) {
    SCOPED_TRACE(damaged.substr(0, 20));
    const support::TemporaryFolder documents;
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // the game starts.
    std::ofstream(documents.Path() / kSaveFile, std::ios::binary) << damaged;
    Play play({.documents = documents.Path()});
    EXPECT_THAT(TakeErrors(play), ElementsAre(HasSubstr("Orvinal.NerthAPI.damaged")));
    const auto told = ElementsAre(
        AllOf(Field(&engine::Alert::title, "Orvinal"), Field(&engine::Alert::button, "OK"),
              Field(&engine::Alert::message,
                    AllOf(StartsWith("Your saved progress could not be used: it "),
                          EndsWith(fmt::format(
                              ". The game starts afresh, and the old file is kept as "
                              "\"{}\".",
                              (documents.Path() / "Orvinal.NerthAPI.damaged").string()))))));
    EXPECT_THAT(play.device.Alerts(), told);
    WinFirstLevel(play);
    // Still the one alert from the start: saving over the damaged file brings no second one.
    EXPECT_THAT(play.device.Alerts(), told);
    // Compared outside the macro, so that a failure does not print hundreds of thousands of
    // characters.
    EXPECT_TRUE(support::ReadFile(documents.Path() / "Orvinal.NerthAPI.damaged") == damaged);
  }
}

TEST(Progress, ValuesOfTheWrongTypeUnlockNothingAndAreKeptAside) {
  // A value counts by its type, not by what it looks like: the text "true" must not unlock a
  // level, so the bar stays at 0.
  for (const char* saved : {R"({"button":7,"BabyModeActived":[1],"Shield":{},"Turbo":"x"})",
                            R"({"button":["level5world1"],"KidsModeActived":null})",
                            R"({"button":{"level5world1":"true","menuBg":true,"nobody":true}})"}) {
    SCOPED_TRACE(saved);
    const support::TemporaryFolder documents;
    std::ofstream(documents.Path() / kSaveFile) << saved;
    Play play({.documents = documents.Path()});
    EXPECT_THAT(TakeErrors(play), ElementsAre(HasSubstr("cannot be used in full")));
    EXPECT_EQ(support::ReadFile(documents.Path() / "Orvinal.NerthAPI.damaged"), saved);
    EXPECT_EQ(play.nerth.Bar.Get("completeBar"), 0);
    // Runs scenes on top of the refused values. A callback that failed on one of them would fail
    // the test through Play.
    for (const char* scene : {"options", "gameplay"}) {
      ASSERT_TRUE(play.nerth.Scene.Load(scene));
      play.Frames(5);
    }
    WinFirstLevel(play);
  }
}

// Two levels are stored as true and a third as 1, which is refused. The first run keeps the two
// and writes them back without any win, so the second run finds the same progress and has nothing
// to complain of.
TEST(Progress, WhatCanBeUsedOfASaveThatIsKeptAsideLastsIntoTheNextRun) {
  const support::TemporaryFolder documents;
  std::ofstream(documents.Path() / kSaveFile)
      << R"({"button":{"level2world1":true,"level3world1":true,"level2world2":1}})";
  double restored = 0;
  {
    Play play({.documents = documents.Path()});
    EXPECT_THAT(TakeErrors(play), ElementsAre(HasSubstr(R"("level2world2" in "button" holds 1)")));
    restored = play.nerth.Bar.Get("completeBar").value();
    EXPECT_GT(restored, 0);
  }
  Play play({.documents = documents.Path()});
  EXPECT_EQ(play.nerth.Bar.Get("completeBar"), restored);
  EXPECT_THAT(play.device.Alerts(), IsEmpty());
}

TEST(Progress, AFolderThatCannotBeWrittenIsReportedAndTheGamePlays) {
  // Not even root can make a folder inside a device file.
  Play play({.documents = "/dev/null/orvinal"});
  // The failure at start-up is expected, so its errors are dropped here and the checks below see
  // only new ones.
  TakeErrors(play);
  const engine::Alert told = {"Orvinal",
                              "Your progress cannot be saved in \"/dev/null/orvinal\": "
                              "'/dev/null/orvinal' lies under '/dev/null', which is not a folder. "
                              "So it will be lost when you quit.",
                              "OK"};
  EXPECT_THAT(play.device.Alerts(), ElementsAre(told));
  // Without a lock on the save, no save is tried.
  for (int wins = 0; wins < 2; ++wins) {
    WinFirstLevel(play);
    EXPECT_THAT(TakeErrors(play), IsEmpty());
  }
  // The player has been told once, and further wins do not repeat it.
  EXPECT_THAT(play.device.Alerts(), ElementsAre(told));
}

// Here the folder can be written but will not last, so an alert at the start is all there is. No
// errors are taken, so any on standard error would fail the test.
TEST(Progress, AStandInFolderIsReportedAtStart) {
  Play play({.standInDocuments = true});
  EXPECT_THAT(play.device.Alerts(),
              ElementsAre(engine::Alert{"Orvinal",
                                        "No folder could be made to save your progress in, so it "
                                        "will be lost when you quit.",
                                        "OK"}));
  WinFirstLevel(play);
  EXPECT_THAT(play.device.Alerts(), SizeIs(1));
}

}  // namespace
}  // namespace game

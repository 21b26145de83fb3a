/*
 * Starts the built game as a separate process and judges it from outside: by what it writes, by
 * its exit status, and by the pixels and windows on an X server of the test's own. A test builds a
 * shell command line, through InWindow where the game is to have a display, and hands it to
 * Process; Eventually then polls, as the game runs at its own pace. Where a test has a Desktop, it
 * is declared before the game's Process, so that the game is stopped before its X server goes.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "desktop.h"
#include "process.h"

namespace program {
namespace {

using testing::HasSubstr;

// The single quotes belong to the text: it is pasted into shell lines, where a build folder with a
// space in its name must stay one word.
constexpr char kProgram[] = "'" BUILD_FOLDER "/orvinal'";
// A relative path will do, as Process runs each command in a temporary folder of its own, so no
// game finds the progress of another.
constexpr char kOwnSaves[] = " --data-dir saves";
// Further NAME=value words may follow, as env takes them before the program's name.
constexpr char kNoDisplay[] = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR";
// SDL would join the desktop's message bus, whose library leaks.
constexpr char kNoMessageBus[] = "DBUS_SESSION_BUS_ADDRESS=disabled:";

// The software renderer draws the same on every machine.
std::string InWindow(const Desktop& desktop, const std::string& program) {
  // All of this is arguments to env, so `program` may begin with assignments of its own, such as
  // "XDG_DATA_HOME=/dev/null '/build/orvinal'". Options can still be added after --developer.
  return fmt::format(
      "env DISPLAY={} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
      "SDL_FRAMEBUFFER_ACCELERATION=0 {} {} --developer",
      desktop.Name(), kNoMessageBus, program);
}

// Searches everything said since the start, so it stays true after the scene has been left.
bool HasEntered(const Process& game, std::string_view scene) {
  return game.HasSaid(fmt::format("Scene '{}' is loaded", scene));
}

// In the Dog's hall nothing else is green.
std::optional<engine::Vec2> FindPilot(Desktop& desktop) {
  const auto skin = desktop.FindPixels(
      [](engine::Color color) { return color.green > 170 && color.red < 150 && color.blue < 100; });
  // The middle one of the matches, not their average, so the answer is a pixel that did match.
  return skin.empty() ? std::nullopt : std::optional(skin[skin.size() / 2]);
}

// Counts the pure red pixels in the strip at the top right. The number means something only beside
// an earlier count of the same bar.
long BossBarArea(Desktop& desktop) {
  const auto red = desktop.FindPixels([](engine::Color color) {
    return color == engine::Color{255, 0, 0};
  });
  return std::ranges::count_if(red, [](engine::Vec2 at) { return at.x > 260 && at.y < 30; });
}

TEST(Program, PlaysInAWindowWithMouseAndKeysAndClosesCleanly) {
  Desktop desktop;
  Process game(InWindow(desktop, kProgram) + kOwnSaves);
  ASSERT_TRUE(Eventually([&] { return HasEntered(game, "mainmenu"); })) << game.Output();

  // A click during a fade is lost, so each is repeated until it tells.
  const std::pair<engine::Vec2, std::string_view> road[] = {
      {{120, 85}, "levels"}, {{54, 100}, "pre-challenge"}, {{440, 280}, "chefaoDog"}};
  for (const auto& step : road) {
    // Clicks at most once a try, and no more once the scene is loaded, so that a late click does
    // not land in the next scene.
    ASSERT_TRUE(Eventually([&] {
      if (!HasEntered(game, step.second)) desktop.Click(step.first);
      return HasEntered(game, step.second);
    })) << step.second;
  }
  long fullBar = 0;
  // The assignment inside the condition keeps the first count above zero as the measure of a full
  // bar.
  ASSERT_TRUE(Eventually([&] { return (fullBar = BossBarArea(desktop)) > 0; }));
  const engine::Vec2 start = FindPilot(desktop).value();

  // Holds a key until the pilot has gone more than 40 pixels that way. The product drops the other
  // axis: from (100, 160) to (55, 170) with {-1, 0} gives 45 + 0. A pilot that is not found counts
  // as no gain, and the polling goes on.
  const auto steer = [&](const char* key, engine::Vec2 direction) {
    desktop.SetKey(key, true);
    EXPECT_TRUE(Eventually([&] {
      const engine::Vec2 gain = (FindPilot(desktop).value_or(start) - start) * direction;
      return gain.x + gain.y > 40;
    })) << key;
    // Reached even when the check above fails, so the key does not stay down for the next step.
    desktop.SetKey(key, false);
  };
  steer("Left", {-1, 0});
  steer("s", {0, 1});

  // Passes once more than a tenth of the bar is gone: from 1000 pixels, at 899 or fewer.
  EXPECT_TRUE(Eventually([&] {
    desktop.Click({100, 300});
    return BossBarArea(desktop) < fullBar * 9 / 10;
  }));
  desktop.CloseWindow();
  // A game that a signal ended would give no value here, which is not equal to 0.
  EXPECT_EQ(game.WaitForExit(), 0) << game.Output();
}

TEST(Program, RunsFromWhereverItIsInstalled) {
  const support::TemporaryFolder folder;
  // The space makes the install, the desktop entry and the command lines below prove their
  // quoting.
  const std::string prefix = folder.Path() / "my games";
  Process install(
      fmt::format("'{}' --install '{}' --prefix '{}'", CMAKE_PROGRAM, BUILD_FOLDER, prefix));
  ASSERT_EQ(install.WaitForExit(), 0) << install.Output();

  EXPECT_THAT(support::ReadFile(prefix + "/share/applications/orvinal.desktop"),
              HasSubstr(fmt::format("Exec=\"{}/bin/orvinal\"", prefix)));

  const std::string program = fmt::format("'{}/bin/orvinal'", prefix);
  {
    // The block ends this game and its X server before the second pair starts.
    const Desktop desktop;
    const Process game(InWindow(desktop, program) + kOwnSaves);
    EXPECT_TRUE(Eventually([&] { return HasEntered(game, "mainmenu"); })) << game.Output();
    EXPECT_FALSE(game.HasSaid("Cannot") || game.HasSaid("Failed")) << game.Output();
  }
  // The program that shows the alert is installed apart from the game.
  const Desktop desktop;
  // There is no --data-dir here, and no folder can be made under /dev/null, so the alert comes up:
  // its box is the second window.
  const Process game(InWindow(desktop, "XDG_DATA_HOME=/dev/null " + program));
  EXPECT_TRUE(Eventually([&] { return desktop.CountWindows() == 2; })) << game.Output();
}

TEST(Program, PlaysWhereTheUsersFolderCannotBeMade) {
  const Desktop desktop;
  const Process game(InWindow(desktop, fmt::format("XDG_DATA_HOME=/dev/null {}", kProgram)));
  EXPECT_TRUE(Eventually([&] { return HasEntered(game, "mainmenu"); })) << game.Output();
  EXPECT_THAT(game.Output(), HasSubstr("progress will not be kept"));
}

// The alert says that progress will not be kept, and each of these signals ends the game at once.
TEST(Program, EndsAtOnceOnASignalWhileAnAlertIsUp) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const Desktop desktop;
    Process game(InWindow(desktop, fmt::format("XDG_DATA_HOME=/dev/null {}", kProgram)));
    // With no fonts, an X server shows no box.
    ASSERT_TRUE(Eventually([&] { return desktop.CountWindows() == 2; })) << game.Output();
    // The box's process leads a group of its own.
    const std::vector<pid_t> box = game.Children();
    // With an empty list, the last check of this test would pass without having looked at
    // anything.
    ASSERT_FALSE(box.empty());

    const auto sent = std::chrono::steady_clock::now();
    game.Send(signal);
    // The game has to catch the signal and exit by itself, since WaitForExit gives nothing for a
    // process that a signal killed.
    EXPECT_EQ(game.WaitForExit(), 0) << game.Output();
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(2)) << signal;
    // Asked once, without polling: the windows must be gone by the time the game has ended.
    EXPECT_EQ(desktop.CountWindows(), 0);
    EXPECT_FALSE(std::ranges::any_of(box, GroupIsRunning));
  }
}

TEST(Program, AnswersOrSaysWhatIsWrongWithoutADisplay) {
  const support::TemporaryFolder folder;
  const std::string file = folder.Path() / "progress";
  std::ofstream(file) << "progress";
  const std::string dangling = folder.Path() / "dangling";
  std::filesystem::create_symlink(folder.Path() / "gone", dangling);
  // The raw strings need the delimiter x, because their text holds a bracket followed by a quote.
  // There the shell runs printf, so that a real escape byte reaches the game, which must print it
  // as \x1b.
  const struct {
    std::string arguments;
    bool succeeds;
    const char* says;
  } cases[] = {
      {"--help", true, "--data-dir"},
      {"--version", true, "Orvinal 1.0"},
      {"--device toaster", false, "kindle-fire"},
      {R"x(--device "$(printf 'red\033[31m')")x", false, "--device: red\\x1b[31m not in"},
      {"--fullscreen", false, "--simulator"},
      {"--data-dir saves", false, "cannot open a window: there is no display (see DISPLAY"},
      {"--data-dir ''", false, "--data-dir: an empty path names no folder"},
      {fmt::format("--data-dir '{}'", file), false, "is not a folder"},
      {fmt::format("--data-dir '{}/saves'", file), false, "which is not a folder"},
      {fmt::format("--data-dir '{}/'", file), false, "/' is not a folder"},
      {fmt::format("--data-dir '{}'", dangling), false, "is a link that leads nowhere"},
  };
  for (const auto& [arguments, succeeds, says] : cases) {
    Process game(fmt::format("{} {} {} {}", kNoDisplay, kNoMessageBus, kProgram, arguments));
    // value() throws if the game hangs or dies of a signal, so a crash cannot pass for a refusal.
    EXPECT_EQ(game.WaitForExit().value() == 0, succeeds) << arguments;
    EXPECT_THAT(game.Output(), HasSubstr(says));
  }
}

TEST(Program, SaysOnceEscapedWhereItCannotKeepProgress) {
  const struct {
    const char* environment;
    const char* says;
  } cases[] = {
      {R"x(XDG_DATA_HOME="$(printf '/dev/null/\033[2J\007')")x",
       "orvinal: cannot make a folder for saved games: '/dev/null/\\x1b[2J\\x07/orvinal': Not a "
       "directory; progress will not be kept"},
      {"XDG_DATA_HOME=/dev/null TMPDIR=/nonexistent",
       "orvinal: TMPDIR names '/nonexistent', where no folder can be made: No such file or "
       "directory"},
  };
  for (const auto& [environment, says] : cases) {
    Process game(fmt::format("{} {} {} {}", kNoDisplay, kNoMessageBus, environment, kProgram));
    // With no display the game cannot go on, whatever becomes of its folder.
    EXPECT_NE(game.WaitForExit().value(), 0) << environment;
    EXPECT_THAT(game.Output(), HasSubstr(says));
  }
}

TEST(Program, FailsWhenWhatItIsAskedForCannotBeWritten) {
  for (const char* asked : {"--help", "--version"}) {
    // Two ways for a write to fail: /dev/full takes no byte, and >&- leaves no descriptor to write
    // to.
    for (const char* output : {">/dev/full", ">&-"}) {
      // Process sends both streams to its file, so an inner shell is needed to redirect standard
      // output alone and leave the complaint readable.
      Process game(fmt::format(R"(sh -c "exec {} {} {}")", kProgram, asked, output));
      EXPECT_EQ(game.WaitForExit(), 1) << asked << output;
      EXPECT_EQ(game.Output(), "orvinal: cannot write to standard output\n") << asked << output;
    }
  }
}

// An X authority file whose one cookie stands for every display.
void WriteCookie(const std::string& file) {
  // Two bytes of length, the high one first, then the bytes themselves: "MIT-MAGIC-COOKIE-1" has
  // 18, so it begins with 0x00 0x12.
  const auto field = [](std::string_view bytes) {
    return std::string{static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size())} +
           std::string(bytes);
  };
  std::ofstream(file, std::ios::binary) << "\xff\xff" << field("") << field("")
                                        << field("MIT-MAGIC-COOKIE-1") << field("0123456789abcdef");
}

TEST(Program, SaysWhyTheVideoSystemFailsWhereADisplayIsSet) {
  const support::TemporaryFolder folder;
  const std::string cookie = folder.Path() / "cookie";
  WriteCookie(cookie);
  // It lets in only whoever has the cookie, and the game has none.
  Process server(
      fmt::format("sh -c 'exec Xvfb -displayfd 1 -noreset -auth {} 2>/dev/null'", cookie));
  // Xvfb picks a free display and writes its number and a newline when it is ready. Waiting for
  // the newline keeps half a number from being read.
  ASSERT_TRUE(Eventually([&] { return server.HasSaid("\n"); }));
  const std::string locked = fmt::format(":{}", std::stoi(server.Output()));
  const std::pair<std::string, std::string> cases[] = {
      {"DISPLAY=:99 SDL_VIDEODRIVER=bogus", "cannot open a window: bogus not available"},
      {fmt::format("DISPLAY={} XAUTHORITY={}/none", locked, folder.Path().string()),
       fmt::format("cannot open a window on '{}': x11 not available (Authorization required",
                   locked)},
  };
  for (const auto& [environment, says] : cases) {
    // The case's variables come after kNoDisplay, as env first removes DISPLAY and then sets the
    // one given here.
    Process game(fmt::format("{} {} {} {} --data-dir saves", kNoDisplay, environment, kNoMessageBus,
                             kProgram));
    EXPECT_EQ(game.WaitForExit(), 1) << environment;
    EXPECT_THAT(game.Output(), HasSubstr(says));
  }
}

}  // namespace
}  // namespace program

/*
 * Feeds scripts to the program at ORVINAL_DRIVE and judges it by its exit status, the text on its
 * two streams and the files it leaves. The fixture gives each test a temporary folder, where Run
 * writes the script, starts the program through the shell and collects "output" and "errors"; a
 * later run in the same test overwrites them. States builds on Run and parses the lines that
 * `state` prints. Tests that need another environment, a limit or a signal put their command
 * together themselves. The statuses expected are 2 for a bad line in a script, 1 for input or
 * output that fails, and 105 for a bad option.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/media_headers.h"
#include "support/folders.h"

namespace {

using namespace std::string_literals;
using nlohmann::json;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

std::vector<std::string> KeysOf(const json& object) {
  std::vector<std::string> keys;
  for (const auto& entry : object.items()) keys.push_back(entry.key());
  return keys;
}

// Runs the real program, as an outside script would.
class Drive : public testing::Test {
 protected:
  // Gives the exit status. The script is on standard input, and also in the file "script".
  // Standard output goes to the file "output" unless `output` redirects it elsewhere.
  int Run(const std::string& script, const std::string& arguments = "",
          const std::string& output = ">output") {
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the program starts.
    std::ofstream(folder.Path() / "script") << script;
    // The shell takes redirections from left to right, so one inside `arguments`, such as
    // "</dev/null" or "<&-", overrides <script.
    const std::string command =
        fmt::format("cd '{}' && '{}' <script {} {} 2>errors", folder.Path().string(), ORVINAL_DRIVE,
                    arguments, output);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // What the script's `state` commands print. It must run without complaint.
  json States(const std::string& script, const std::string& arguments = "") {
    EXPECT_EQ(Run(script, arguments), 0);
    EXPECT_EQ(Read("errors"), "");
    json states = json::array();
    std::ifstream output(folder.Path() / "output");
    for (std::string line; std::getline(output, line);) {
      // Other lines are passed over, since with --developer the program's log goes to the same
      // stream.
      if (line.starts_with('{')) states.push_back(json::parse(line));
    }
    return states;
  }

  // Starts the command in the folder, as from a shell that lets every signal through.
  pid_t Start(const std::string& command) const {
    const std::string line = fmt::format("cd '{}' && {}", folder.Path().string(), command);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    // A child inherits the signals that its parent ignores. Were the tests started with SIGHUP
    // ignored, for instance, the program would ignore it too, so every signal is put back to its
    // default.
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without this flag, the set given above has no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t id = 0;
    const char* const arguments[] = {"sh", "-c", line.c_str(), nullptr};
    posix_spawn(&id, "/bin/sh", nullptr, &attributes, const_cast<char* const*>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    // Whoever calls this has to wait for the process. It is the shell's id, and the program's own
    // only if the command uses exec.
    return id;
  }

  std::string Read(const std::string& file) const {
    return support::ReadFile(folder.Path() / file);
  }

  support::TemporaryFolder folder;
};

// The script asks for a state three times: in the scene it starts with, right after the load, and
// after a tap in the fight.
TEST_F(Drive, AStateHasTheAgreedShape) {
  json states = States(R"(state
    global level 3
    load chefaoDog
    state
    frames 30
    tap 300 200
    state)");
  json& menu = states[0];
  // Fails on a key too many as well as on one missing, so a change of the format does not go
  // unnoticed.
  EXPECT_THAT(KeysOf(menu), UnorderedElementsAre("scene", "paused", "global", "items", "bullets",
                                                 "sounds", "alert"));
  EXPECT_EQ(menu["scene"], "mainmenu");
  EXPECT_THAT(KeysOf(menu["items"]["gameName"]),
              UnorderedElementsAre("kind", "x", "y", "w", "h", "alpha", "text"));

  json& fight = states[1];
  // The level set before the load is kept through it.
  EXPECT_EQ(fight["global"], R"({"world": 1, "level": 3, "part": 1, "totalGainedCoins": 0})"_json);
  EXPECT_EQ(fight["items"]["shipDog"],
            R"({"kind": "object", "x": 120, "y": 100, "w": 130, "h": 64, "frame": 1, "alpha": 1,
                "placeholder": false, "body": {"w": 91, "h": 38.4}})"_json);
  EXPECT_EQ(fight["items"]["bossBarDog"],
            R"({"kind": "bar", "x": 370, "y": 20, "percent": 100})"_json);
  // Items belong to their scene: those of the menu are gone after the load.
  EXPECT_FALSE(fight["items"].contains("gameName"));
  EXPECT_EQ(fight["sounds"], R"([{"file": "sound-challenge.mp3", "volume": 0.75}])"_json);
  EXPECT_THAT(KeysOf(states[2]["bullets"][0]), UnorderedElementsAre("name", "x", "y"));
}

TEST_F(Drive, TouchesReachTheGameAndAnAlertIsToldOnce) {
  json states = States(R"(load options
    tap 240 150
    state
    press 440 35
    state
    release 0 0
    frames 20
    state)");
  EXPECT_EQ(states[0]["alert"], "Baby Mode turned on!");
  // The first state has already told the alert, so the second has none.
  EXPECT_EQ(states[1]["alert"], nullptr);
  // The press is still held at this state, and the button shows its second frame.
  EXPECT_EQ(states[1]["items"]["backFromOptions"]["frame"], 2);
  // The release at 0 0 is far from the button and still counts as letting it go.
  EXPECT_EQ(states[2]["scene"], "mainmenu");
}

TEST_F(Drive, TiltAndTheSimulatorsKnobSteer) {
  // Each call is a new run of the program, so the ships compared all start from the same place.
  const auto shipAfter = [this](const std::string& script, const std::string& arguments = "") {
    return States("load chefaoDog\n" + script + "\nframes 5\nstate",
                  arguments)[0]["items"]["shipDog"];
  };
  // With no input the ship keeps its place for the five frames, which is what the tilted run is
  // measured against.
  EXPECT_EQ(shipAfter("")["x"], 120);
  EXPECT_EQ(shipAfter("")["y"], 100);
  EXPECT_GT(shipAfter("tilt -0.5 -0.5")["x"], 120);

  const std::string holdKnob = "frames 45\npress 240 160\n";
  // The two runs differ only in the drag, so the greater x comes from it.
  EXPECT_GT(shipAfter(holdKnob + "drag 480 160", "--simulator")["x"],
            shipAfter(holdKnob, "--simulator")["x"]);
}

TEST_F(Drive, ParametersAndApplicationEventsReachTheScene) {
  json states = States(R"(load endgame win=true note=hello
    state
    load codebreaker info=[2,1]
    event suspend
    state)",
                       "--developer");
  EXPECT_EQ(states[0]["items"]["menuWin"]["x"], 240);
  // This is a line of the developer's log, which States leaves out, so it is looked for in the raw
  // output.
  EXPECT_THAT(Read("output"), HasSubstr("[ note ] = 'hello'"));
  EXPECT_EQ(states[1]["items"]["correct2"]["frame"], 2);
  EXPECT_EQ(states[1]["paused"], true);
}

TEST_F(Drive, AShotIsTwiceTheDevicesScreen) {
  // Here the script is named as an argument, and standard input is empty, which shows that the
  // file is what gets read.
  States("shot screen.png", "--device iphone script </dev/null");
  const auto size = engine::ReadPictureSize(folder.Path() / "screen.png").value();
  EXPECT_EQ(size.width, 960);
  EXPECT_EQ(size.height, 640);
}

TEST_F(Drive, AShotThatTheDiskCutsShortIsABadLineAndLeavesTheFileAsItWas) {
  std::ofstream(folder.Path() / "script") << "shot screen.png\nstate\n";
  std::ofstream(folder.Path() / "screen.png") << "an earlier shot";
  // As if the disk were full after the first few kilobytes.
  const std::string command = fmt::format("cd '{}' && ulimit -f 8 && '{}' <script >output 2>errors",
                                          folder.Path().string(), ORVINAL_DRIVE);
  const int status = std::system(command.c_str());
  // The limit is set in the command's own shell, so it binds this run and not the tests.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  EXPECT_EQ(Read("errors"), "orvinal-drive: line 1: cannot write screen.png: File too large\n");
  EXPECT_EQ(Read("screen.png"), "an earlier shot");
  // An exact list, so that no half-written picture may stay behind under another name.
  EXPECT_THAT(support::NamesIn(folder.Path()),
              UnorderedElementsAre("script", "output", "errors", "screen.png"));
}

TEST_F(Drive, ProgressLastsOnlyInAGivenFolder) {
  // Turns the switch on in one run and looks at it in a second. Frame 2 is on and 1 is off, so
  // only progress kept on disk can give 2.
  const auto switchFrameAfterRestart = [this](const std::string& arguments) {
    States("load options\ntap 240 150", arguments);
    return States("load options\nstate", arguments)[0]["items"]["switchBaby"]["frame"];
  };
  EXPECT_EQ(switchFrameAfterRestart("--data-dir saved"), 2);
  EXPECT_EQ(switchFrameAfterRestart(""), 1);
}

TEST_F(Drive, ASeedRepeatsARun) {
  const std::string script = "load fuziveis\nframes 30\nstate\nload chefaoDog\nframes 200\nstate";
  const json run = States(script, "--seed 8");
  EXPECT_EQ(States(script, "--seed 8"), run);
  EXPECT_NE(States(script, "--seed 7"), run);
  // A seed is decimal, however it is padded.
  EXPECT_EQ(States(script, "--seed 008"), run);
  // Read as octal, 010 would be 8 and repeat the first run; as decimal it is 10 and must differ.
  EXPECT_NE(States(script, "--seed 010"), run);
}

TEST_F(Drive, ABadLineEndsTheRunWithItsNumberAndWhatIsWrong) {
  // Brackets this deep would exhaust the stack of a parser that calls itself for each level.
  const std::string tooDeep = std::string(200'000, '[') + std::string(200'000, ']');
  const std::string garbage = "\x1b[2J\xff" + std::string(60, 'a');
  // A quoted word is cut after 40 bytes of the script, counted before escaping: of 60 control
  // bytes 40 are shown, each as four characters. In the same way, `garbage` shows its first 5
  // bytes and 35 of its 60 letters.
  std::string escapedControls;
  for (int control = 0; control < 40; ++control) escapedControls += "\\x01";
  const std::string commands = "drag event frames global load press release shot state tap tilt";
  // Strings with a NUL byte need the suffix s, as a plain literal would end at it. Some literals
  // are split because a hex escape takes in every hex digit that follows: "\xae1" would be one
  // escape. For a NUL byte, the quote begins no more than 20 bytes before it, so that a long word
  // still shows where it is.
  const struct {
    std::string line;
    std::string says;
  } cases[] = {
      {"jump", "'jump' is not one of: " + commands},
      {"frames -1", "time does not run backwards"},
      {"frames 1.5", "a whole number is needed"},
      {"tap 1", "an argument is missing"},
      {"tilt 0 nan", "'nan' is not a number that can be used"},
      {"state now", "there are too many arguments"},
      {"event exit", "'exit' is not one of: resume suspend"},
      {"global world 1.5", "'world' cannot hold '1.5'"},
      {"global level -2e9", "'level' cannot hold '-2e9'"},
      {"global lives 1",
       "'lives' is not one of: level part popUpAfter shipLifes shipLooseLifes totalGainedCoins "
       "world"},
      {"load options win", "'win' is not KEY=VALUE"},
      {"load nosuch", "the game has no scene 'nosuch'"},
      {"load Mainmenu", "the game has no scene 'Mainmenu'"},
      {"load options deep=" + tooDeep, "it is nested too deeply"},
      // The framework would only log a value that its field cannot hold.
      {"load codebreaker info=[1e10,-1e10]", "'info' cannot hold '[1e10,-1e10]'"},
      {"load codebreaker info=[2147483648,0]", "'info' cannot hold '[2147483648,0]'"},
      {"load codebreaker last=[0,0,0,1e300]", "'last' cannot hold '[0,0,0,1e300]'"},
      {"load codebreaker info=[1,0.5]", "'info' cannot hold '[1,0.5]'"},
      {"load codebreaker info=[1,2,3]", "'info' cannot hold '[1,2,3]'"},
      {"load codebreaker time=true", "'time' cannot hold 'true'"},
      {"load levels playSound=\"x\"", "'playSound' cannot hold '\"x\"'"},
      {"tilt 0 -1e9", "'-1e9' is beyond the 8 g that a device's sensor reports"},
      {"tilt 8.5 0", "'8.5' is beyond the 8 g that a device's sensor reports"},
      {"shot missing/screen.png", "cannot write missing/screen.png: No such file or directory"},
      {"shot /dev/full", "cannot write /dev/full: No space left on device"},
      {"shot /nonexistent\x1b[2J/a\\b.png",
       "cannot write /nonexistent\\x1b[2J/a\\\\b.png: No such file or directory"},
      {"# " + std::string(1 << 20, 'x'), "it is longer than 1 MiB"},
      // What the script says is quoted back cut short, and nothing in it reaches the terminal.
      {garbage, "'\\x1b[2J\\xff" + std::string(35, 'a') + "...' is not one of: " + commands},
      // Cut once, between escapes.
      {"global " + std::string(60, '\x01'),
       "'" + escapedControls +
           "...' is not one of: level part popUpAfter shipLifes "
           "shipLooseLifes totalGainedCoins world"},
      {"tilt 0 \xe2\x80\xae"
       "1",
       "'\\xe2\\x80\\xae1' is not a number that can be used"},
      {"tap \xc2\x9b"
       "1 \xe2\x82",
       "'\\xc2\\x9b1' is not a number that can be used"},
      // Typed, an escape reads otherwise than a real one; format characters show as escapes too.
      {"tap \\x1b 1", "'\\\\x1b' is not a number that can be used"},
      {"event \xc2\xad\xd8\x9c\xf3\xa0\x80\x81suspend",
       "'\\xc2\\xad\\xd8\\x9c\\xf3\\xa0\\x80\\x81suspend' is not one of: resume suspend"},
      // Whatever takes a word on would end it at a NUL byte.
      {"shot a\0b.png"s, "'a\\x00b.png' holds a NUL byte"},
      {"state\0"s, "'state\\x00' holds a NUL byte"},
      {"shot " + std::string(60, 'a') + "\0b.png"s,
       "'" + std::string(20, 'a') + "\\x00b.png' holds a NUL byte"},
      {"load " + std::string(100'000, 'b'),
       "the game has no scene '" + std::string(40, 'b') + "...'"},
      {"shot " + std::string(5000, 'c'), "cannot write " + std::string(147, 'c') + "..." +
                                             std::string(60, 'c') + ": File name too long"},
  };
  for (const auto& [line, says] : cases) {
    // Some lines are a megabyte long, and a failure should not print them whole.
    const std::string shown = line.substr(0, 30);
    // A command and an empty line come first, so the number 3 shows that empty lines are counted.
    // The `state` at the end must not run, which the check for a brace confirms.
    EXPECT_EQ(Run(fmt::format("frames 1\n\n{}\nstate\n", line)), 2) << shown;
    EXPECT_EQ(Read("errors"), fmt::format("orvinal-drive: line 3: {}\n", says)) << shown;
    EXPECT_THAT(Read("output"), Not(HasSubstr("{"))) << shown;
  }
  // A name cut at its NUL byte would have left a picture called "a".
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "a"));
}

TEST_F(Drive, AScriptOfGarbageIsABadFirstLineOfBoundedLength) {
  // /dev/zero has neither a newline nor an end, so the run ends only because the reader gives up
  // at the limit.
  EXPECT_EQ(Run("", "/dev/zero"), 2);
  EXPECT_EQ(Read("errors"), "orvinal-drive: line 1: it is longer than 1 MiB\n");
}

TEST_F(Drive, AByteOrderMarkAtTheStartIsPassedOver) {
  EXPECT_EQ(States("\xef\xbb\xbfstate\n").size(), 1);
  // Anywhere but at the very start, the mark is part of the word it stands before.
  EXPECT_EQ(Run("state\n\xef\xbb\xbfstate\n"), 2);
  EXPECT_THAT(Read("errors"), HasSubstr("line 2: '\\xef\\xbb\\xbfstate' is not one of"));
}

TEST_F(Drive, ABadOptionIsRefusedBeforeTheGameStarts) {
  // The seeds try both sides of the 64-bit limit: 18446744073709551616 is one too many, and the
  // run after the loop takes 18446744073709551615. "script" is the file that Run has just written,
  // so no folder can lie under it.
  const struct {
    std::string arguments;
    std::string says;
  } cases[] = {
      {"--seed -1", "a seed is a whole number from 0 to 18446744073709551615"},
      {"--seed 18446744073709551616", "a seed is a whole number"},
      {"--seed 1e3", "a seed is a whole number"},
      {"--seed ''", "a seed is a whole number"},
      {"--data-dir ''", "an empty path names no folder"},
      {"--device toaster", "kindle-fire"},
      // What came from the command line is quoted back escaped.
      {R"x(--device "$(printf 'red\033[31m')")x", "--device: red\\x1b[31m not in"},
      {R"x(--data-dir "$(printf 'script/\033[1m')")x", "'script/\\x1b[1m' lies under 'script'"},
      // The framework would only log it, and start without the scene.
      {"--with gamplay", "--with: the game has no scene 'gamplay'"},
  };
  for (const auto& [arguments, says] : cases) {
    EXPECT_EQ(Run("state\n", arguments), 105) << arguments;
    EXPECT_THAT(Read("errors"), HasSubstr(says)) << arguments;
    EXPECT_THAT(Read("output"), Not(HasSubstr("{"))) << arguments;
  }
  EXPECT_EQ(States("state", "--seed 18446744073709551615").size(), 1);
}

TEST_F(Drive, AScriptThatCannotBeReadIsAFailure) {
  // A folder such as "." can be opened for reading, but reading from it fails, hence a message of
  // its own beside "cannot read missing".
  const std::pair<std::string, std::string> cases[] = {
      {"missing", "cannot read missing"},
      {".", "cannot read the script"},
      {R"x("$(printf 'a\033[2Jb')")x", "cannot read a\\x1b[2Jb"},
      {"<.", "cannot read the script"},
      // No file that it opens stands in for a closed standard input.
      {"<&-", "cannot read the script"},
      {"/dev/stdin <&-", "cannot read the script"},
  };
  for (const auto& [script, says] : cases) {
    // Run still writes a good script, so status 1 shows that the program did not fall back on it.
    EXPECT_EQ(Run("state\n", script), 1) << script;
    EXPECT_EQ(Read("errors"), "orvinal-drive: " + says + "\n") << script;
  }
}

TEST_F(Drive, ItsDataFolderIsMadeWhereTMPDIRSaysUnlessItIsEmpty) {
  const struct {
    const char* environment;
    int status;
    const char* says;
  } cases[] = {
      {"TMPDIR=", 0, ""},
      {"TMPDIR=temporary", 0, ""},
      {"TMPDIR=/nonexistent", 1,
       "orvinal-drive: TMPDIR names '/nonexistent', where no folder can be made: No such file or "
       "directory\n"},
      {R"x(TMPDIR="$(printf 'a\033[2Jb')")x", 1,
       "orvinal-drive: TMPDIR names 'a\\x1b[2Jb', where no folder can be made: No such file or "
       "directory\n"},
  };
  // The relative TMPDIR is looked up from the folder in which the program runs, so it has to exist
  // there beforehand.
  std::filesystem::create_directory(folder.Path() / "temporary");
  for (const auto& [environment, status, says] : cases) {
    std::ofstream(folder.Path() / "script") << "state\n";
    const std::string command = fmt::format("cd '{}' && {} '{}' script >output 2>errors",
                                            folder.Path().string(), environment, ORVINAL_DRIVE);
    const int result = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, status) << environment;
    EXPECT_EQ(Read("errors"), says) << environment;
    // A state is printed exactly when the run succeeds: a refused TMPDIR stops the program before
    // the script's first command.
    EXPECT_EQ(Read("output").find('{') != std::string::npos, status == 0) << environment;
  }
  // The runs that ended well have also taken their data folder away.
  EXPECT_THAT(support::NamesIn(folder.Path() / "temporary"), IsEmpty());
}

TEST_F(Drive, AStateOrHelpThatCannotBeWrittenIsAFailure) {
  // These take the place of ">output", so the complaint in "errors" is all there is to read.
  for (const char* output : {">&-", ">/dev/full"}) {
    EXPECT_EQ(Run("state\n", "", output), 1) << output;
    EXPECT_EQ(Read("errors"), "orvinal-drive: cannot write to standard output\n") << output;
    EXPECT_EQ(Run("", "--help", output), 1) << output;
    EXPECT_EQ(Read("errors"), "orvinal-drive: cannot write to standard output\n") << output;
  }
}

TEST_F(Drive, ASignalTakesTheTemporaryDataFolderAwayAndStillEndsTheRun) {
  constexpr auto kLongestStart = std::chrono::seconds(60);
  const std::filesystem::path temporary = folder.Path() / "temporary";
  std::filesystem::create_directory(temporary);
  // The state tells that the game is up, and the huge count of frames keeps it busy until the
  // signal comes.
  std::ofstream(folder.Path() / "script") << "state\nframes 1000000000\n";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    // Otherwise the brace left by the round before would end the wait below too early.
    std::filesystem::remove(folder.Path() / "output");
    const pid_t drive =
        Start(fmt::format("TMPDIR=temporary exec '{}' script >output 2>errors", ORVINAL_DRIVE));
    const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
    while (Read("output").find('{') == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Shows that there is a folder to take away; without it, the check for an empty one would
    // prove nothing.
    EXPECT_THAT(support::NamesIn(temporary), testing::SizeIs(1)) << signal;
    kill(drive, signal);
    int status = 0;
    waitpid(drive, &status, 0);
    // It has to die of the signal itself, not exit with a status, so that whoever started it can
    // tell that it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
    EXPECT_THAT(support::NamesIn(temporary), IsEmpty()) << signal;
  }
}

TEST_F(Drive, ADataDirThatCannotBeAFolderIsRefusedAtStart) {
  std::ofstream(folder.Path() / "file") << "progress";
  // The second path has the file two levels up, so the parents have to be looked at as well.
  for (const char* dataDir : {"file", "file/saves/mine"}) {
    EXPECT_NE(Run("state\n", fmt::format("--data-dir {}", dataDir)), 0) << dataDir;
    EXPECT_THAT(Read("errors"), HasSubstr("not a folder")) << dataDir;
    EXPECT_THAT(Read("output"), Not(HasSubstr("{"))) << dataDir;
  }
  // Neither "new" nor "new/saves" exists yet: missing parents are made, and only a file in the way
  // is refused.
  States("load options\ntap 240 150", "--data-dir new/saves");
  EXPECT_THAT(Read("new/saves/Orvinal.NerthAPI"), HasSubstr("BabyModeActived"));
}

}  // namespace

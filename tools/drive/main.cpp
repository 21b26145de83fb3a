/*
 * Runs the game under a script, headless or in a window, and turns the outcome into an exit
 * status. `main` parses the options, `Run` picks the data folder and the runner, and `Drive`
 * builds the game on that runner, waits for it to start and feeds it the script. What follows a
 * script that was obeyed is passed in as a function: a window plays on, a headless run ends with
 * 0. Bad options go back to CLI11, a bad script line has its own status, and other exceptions end
 * in `main` with status 1.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/headless.h"
#include "engine/shown_text.h"
#include "engine/standard_streams.h"
#include "engine/window.h"
#include "game/command_line.h"
#include "tools/drive/readable.h"
#include "tools/drive/scratch_folder.h"
#include "tools/drive/script.h"

namespace {

constexpr int kBadScriptStatus = 2;
constexpr int kNoStartStatus = 1;

struct DriveOptions : game::CommandLine {
  std::uint64_t seed = 1;
  bool window = false;
  std::string script;
};

// Decimal only: CLI11 would read "010" as eight, "-1" as the largest seed and one too large as
// another.
std::optional<std::uint64_t> ReadSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const char* const start = text.data();
  const char* const end = start + text.size();
  const auto [stop, error] = std::from_chars(start, end, seed);
  // Reading stops at the first character that is no digit, so "12x" is caught by `stop`, while
  // "-1" and 18446744073709551616 are caught by `error`. "010" is ten.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

std::string WhyNotASeed(const std::string& text) {
  // To CLI11 an empty string means that the value is accepted.
  if (ReadSeed(text)) return "";
  return fmt::format("a seed is a whole number from 0 to {}",
                     std::numeric_limits<std::uint64_t>::max());
}

// The framework would pass over a scene that it cannot build, and say so only in its log.
void RefuseUnbuiltScenes(const game::Game& game, const std::vector<std::string>& scenes) {
  const auto& modules = game.nerth.State().core.config.modules;
  for (const std::string& scene : scenes) {
    // The list of modules can only be read from a built game, so this runs after its constructor
    // but before the wait for its start.
    if (!nerth::Find(modules, scene)) {
      throw CLI::ValidationError("--with",
                                 fmt::format("the game has no scene {}", drive::Quote(scene)));
    }
  }
}

// Starts the game and obeys the script. `afterwards` gives the exit status.
int Drive(engine::Runner& runner, const DriveOptions& options,
          const std::function<int()>& afterwards) {
  constexpr double kLongestStartUp = 120'000;
  std::ifstream file(options.script);
  // With no script named, the file fails to open as well, and that is no error, since standard
  // input is read instead. A wrong path is reported before the game is built.
  if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);

  game::Game game(runner.GetEngine(), options.game);
  RefuseUnbuiltScenes(game, options.game.extraScenes);
  if (!runner.RunUntil([&game] { return game.HasStarted(); }, kLongestStartUp)) {
    // A game that ended has said why.
    if (const auto status = runner.ExitStatus()) return *status;
    std::cerr << "orvinal-drive: the game did not finish starting up\n";
    return kNoStartStatus;
  }
  try {
    drive::Script(runner, game).Run(options.script.empty() ? std::cin : file);
  } catch (const drive::BadLine& error) {
    std::cerr << "orvinal-drive: " << error.what() << '\n';
    // Returns without calling `afterwards`, so a window does not play on after a bad line.
    return kBadScriptStatus;
  }
  // Standard input hands a failed read on as its end.
  if (options.script.empty() && std::ferror(stdin)) {
    throw std::runtime_error("cannot read the script");
  }
  return afterwards();
}

int Run(DriveOptions& options) {
  // Declared before the runner, so that it is destroyed after it and the folder outlasts the game
  // that writes there. It stays empty if the user named a data folder, which is then kept.
  std::optional<drive::ScratchFolder> scratch;
  if (!options.dataDir) options.dataDir = scratch.emplace().Path();

  if (options.window) {
    engine::Window window(options.ForEngine(options.seed), {.title = game::kGameName});
    return Drive(window, options, [&window] { return window.Run(); });
  }
  engine::Headless headless(options.ForEngine(options.seed), {.echo = true});
  return Drive(headless, options, [] { return 0; });
}

}  // namespace

int main(int argc, char** argv) try {
  engine::HoldClosedStandardStreams();
  CLI::App app("Runs Orvinal on a virtual clock and obeys one command a line.", "orvinal-drive");
  app.footer(drive::kCommandHelp);
  DriveOptions options;
  options.AddTo(app);
  // `value()` cannot fail here, because the check below has already refused what `ReadSeed` does
  // not accept.
  app.add_option_function<std::string>(
         "--seed", [&options](const std::string& text) { options.seed = ReadSeed(text).value(); },
         "The seed of all chance")
      ->check(CLI::Validator(WhyNotASeed, "0..2^64-1"))
      ->type_name("UINT")
      ->default_str(std::to_string(options.seed));
  // Each `--with` takes exactly one scene. Otherwise the list would swallow what follows it, and
  // in `--with extra run.txt` the script would be taken for a second scene.
  app.add_option("--with", options.game.extraScenes, "Add a scene to the configured list")
      ->type_name("SCENE")
      ->allow_extra_args(false);
  app.add_flag("--window", options.window, "Run in a window, and play on when the script ends");
  app.add_option("SCRIPT", options.script, "The commands; standard input if left out");
  if (const auto status = game::Parse(app, argc, argv)) return *status;
  // This needs a `try` of its own: the handler of `main` cannot reach `app`, which prints the
  // message and picks the status as for any other bad option.
  try {
    return Run(options);
  } catch (const CLI::ValidationError& error) {
    // A scene of --with, which can only be looked up in the game.
    return app.exit(error);
  }
} catch (const std::exception& error) {
  // The whole message is escaped here, once, since it may quote text from the command line or the
  // script as it was given.
  std::cerr << "orvinal-drive: " << engine::Escaped(error.what()) << '\n';
  return 1;
}

/*
 * Reads the command line, picks a folder for saved data and runs the game in a window. A standard
 * exception that nothing else handles ends up in the handler round main, which prints it and
 * returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <random>

#include "engine/shown_text.h"
#include "engine/standard_streams.h"
#include "engine/temporary_folder.h"
#include "engine/window.h"
#include "game/command_line.h"

namespace {

int Play(game::CommandLine& options) {
  // Declared first so that it is destroyed last, after the game and the window that may still use
  // its path.
  std::optional<engine::TemporaryFolder> scratch;
  try {
    if (!options.dataDir) options.dataDir = engine::UserDocumentsFolder("orvinal");
  } catch (const engine::StartError& error) {
    std::cerr << "orvinal: " << engine::Escaped(error.what()) << "; progress will not be kept\n";
    options.dataDir = scratch.emplace().Path();
  }

  engine::EngineOptions engineOptions = options.ForEngine(std::random_device{}());
  engineOptions.standInDocuments = scratch.has_value();
  engine::Window window(engineOptions, {.title = game::kGameName});
  const game::Game game(window.GetEngine(), options.game);
  return window.Run();
}

}  // namespace

int main(int argc, char** argv) try {
  engine::HoldClosedStandardStreams();
  CLI::App app("Three boss fights, four puzzles and one small green pilot.", "orvinal");
  app.set_version_flag("--version", std::string(game::kGameName) + " " + game::kGameVersion);
  game::CommandLine options;
  options.AddTo(app);
  // A status means that parsing has settled the run, so no window opens.
  if (const auto status = game::Parse(app, argc, argv)) return *status;
  return Play(options);
} catch (const std::exception& error) {
  std::cerr << "orvinal: " << engine::Escaped(error.what()) << '\n';
  return 1;
}

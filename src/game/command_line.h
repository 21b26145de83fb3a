#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "engine/folder_check.h"
#include "engine/folders.h"
#include "engine/options.h"
#include "engine/shown_text.h"
#include "game/config.h"
#include "game/game.h"

namespace game {

// The options that every program which runs the game takes.
struct CommandLine {
  void AddTo(CLI::App& app) {
    app.add_option("--device", device, "The device to play as")
        ->check(CLI::IsMember(devices))
        ->capture_default_str();
    app.add_flag("--simulator", simulator,
                 "Run as the desktop simulator, with a knob for the tilt");
    app.add_flag("--developer", game.developer, "Turn on the log and the \"Load Scene\" panel");
    app.add_option_function<std::string>(
           "--data-dir", [this](const std::string& path) { dataDir = path; },
           "The folder in which progress is saved")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& path) {
              if (path.empty()) return std::string("an empty path names no folder");
              return engine::WhyNotAFolder(path).value_or("");
            },
            ""));
  }

  // Throws a StartError if the assets cannot be found.
  engine::EngineOptions ForEngine(std::uint64_t seed) const {
    return {.content = application,
            .device = devices.at(device),
            .simulator = simulator,
            .assets = engine::FindAssetFolder("orvinal"),
            .documents = dataDir.value_or(std::filesystem::path()),
            .seed = seed};
  }

  const std::map<std::string, engine::DeviceProfile> devices = {
      {"android", engine::DeviceProfile::kAndroid},
      {"kindle-fire", engine::DeviceProfile::kKindleFire},
      {"iphone", engine::DeviceProfile::kIPhone},
      {"ipad", engine::DeviceProfile::kIPad},
  };
  std::string device = "android";
  bool simulator = false;
  std::optional<std::filesystem::path> dataDir;  // Nothing if not given.
  GameOptions game;
};

// Reads the options. Gives the status to end with if the program ends there: after --help or
// --version, which fail if standard output does not take them, or after a bad option, which is told
// with all that came from outside escaped.
inline std::optional<int> Parse(CLI::App& app, int argc, char** argv) {
  constexpr int kCannotWriteStatus = 1;
  app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
    return fmt::format("ERROR: {}: {}\n{}", error.get_name(), engine::Escaped(error.what()),
                       failed->help());
  });
  try {
    app.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    if (status != 0 || std::cout.flush()) return status;
    std::cerr << app.get_name() << ": cannot write to standard output\n";
    return kCannotWriteStatus;
  }
}

}  // namespace game

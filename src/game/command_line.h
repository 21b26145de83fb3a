#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/folder_check.h"
#include "engine/folders.h"
#include "engine/options.h"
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

}  // namespace game

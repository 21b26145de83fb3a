/*
 * Fills the gaps in a configuration with defaults, logging each one, and sorts devices by
 * platform, model and environment.
 */
#include "nerth/common/environment.h"

#include "nerth/common/pictures.h"

namespace nerth {

void FillIn(Core& core, std::optional<std::string>& value, std::string_view fallback,
            std::string_view missing, std::string_view noun) {
  if (value) return;
  value = fallback;
  core.log("Missing {} info, setting game as '{}' {}.", missing, fallback, noun);
}

void FillInNameAndVersion(Core& core) {
  FillIn(core, core.config.name, "Unknown", "game name", "name");
  FillIn(core, core.config.version, "1.0", "game version", "version");
}

// Reads the name without a test, so FillInNameAndVersion must come first unless the configuration
// has a name.
void LogStartingUp(Core& core) {
  core.log("'{}' is starting up..", *core.config.name);
  core.log("Debug logs is 'enabled'.");
}

void WorkOutScreens(Core& core, ScreenPreset preset) {
  GameConfiguration& config = core.config;
  // The device must be set by now, as it is read without a test.
  core.log("Calculating info for '{}' device.", *config.device);

  // The orientation needs its value before IsLandscape is asked for the screens and the log line.
  FillIn(core, config.orientation, "portrait", "orientation", "orientation");
  core.screens = Screens(preset, config.IsLandscape());
  core.log("Loading game in '{}' screen mode..", config.IsLandscape() ? "landscape" : "portait");
  const Size content = core.screens.Content();
  core.log("Full resolution size: {}x{} pixels.\n", content.x, content.y);

  if (!config.screen) {
    config.screen = kBlackPicture;
    core.log("Missing splash screen, setting game 'without' splash screen..");
  }
}

bool IsDesktop(const engine::DeviceInfo& info) {
  return info.platformName == "Mac OS X" || info.platformName == "Win";
}

bool IsSimulator(const engine::DeviceInfo& info) {
  // A desktop counts as a simulator whatever its environment says.
  return IsDesktop(info) || info.environment == "simulator";
}

std::string IosDevice(const engine::DeviceInfo& info) {
  // Any model but the two iPad names, even an empty one, gives "iPhone".
  return info.model == "iPad" || info.model == "iPad Simulator" ? "iPad" : "iPhone";
}

}  // namespace nerth

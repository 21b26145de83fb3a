/*
 * Completes the configuration in place and derives the screen metrics from it. The order matters:
 * the detected device selects the screen preset, and the orientation must have its default before
 * the screens are built from it.
 */
#include "nerth/api/environment.h"

#include "nerth/common/pictures.h"

namespace nerth {
namespace {

constexpr std::string_view kPlaceholderPackage = "org.example.unknown";

// A value that is already present is kept without a log line, even if it is an empty string.
void FillIn(Core& core, std::optional<std::string>& value, std::string_view fallback,
            std::string_view missing, std::string_view noun) {
  if (value) return;
  value = fallback;
  core.log("Missing {} info, setting game as '{}' {}.", missing, fallback, noun);
}

// A desktop counts as a simulator and takes its platform from the model it reports. "Win" with the
// model "iPad" becomes a simulated iOS iPad, while "Win" with the model "Kindle Fire" becomes a
// simulated Android KindleFire.
void DetectDevice(GameConfiguration& config, const engine::DeviceInfo& info) {
  const bool onDesktop = info.platformName == "Mac OS X" || info.platformName == "Win";
  const bool onIos = info.platformName == "iPhone OS" ||
                     (onDesktop && (info.model == "iPhone" || info.model == "iPad"));
  config.simulator = onDesktop || info.environment == "simulator";
  config.platform = onIos ? "iOS" : "Android";
  if (onIos) {
    config.device = info.model == "iPad" || info.model == "iPad Simulator" ? "iPad" : "iPhone";
  } else {
    config.device = info.model == "Kindle Fire" ? "KindleFire" : "Android";
  }
}

ScreenPreset PresetOf(const GameConfiguration& config) {
  // The iPad is tested first because its platform is "iOS" too and would otherwise give the iPhone
  // preset.
  if (config.device == "iPad") return ScreenPreset::kIPad;
  return config.platform == "Android" ? ScreenPreset::kAndroid : ScreenPreset::kIPhone;
}

}  // namespace

void CompleteConfiguration(Core& core) {
  GameConfiguration& config = core.config;
  FillIn(core, config.name, "Unknown", "game name", "name");
  FillIn(core, config.version, "1.0", "game version", "version");
  FillIn(core, config.package, kPlaceholderPackage, "game package", "package");
  core.log("'{}' is starting up..", *config.name);
  core.log("Debug logs is 'enabled'.");

  DetectDevice(config, core.engine.device.Info());
  core.log("Calculating info for '{}' device.", *config.device);
  FillIn(core, config.orientation, "portrait", "orientation", "orientation");
  core.screens = Screens(PresetOf(config), config.IsLandscape());
  core.log("Loading game in '{}' screen mode..", config.IsLandscape() ? "landscape" : "portait");
  const Size content = core.screens.Content();
  core.log("Full resolution size: {}x{} pixels.\n", content.x, content.y);

  if (!config.screen) {
    // With the black picture filled in, later code can count on `screen` holding a value.
    config.screen = kBlackPicture;
    core.log("Missing splash screen, setting game 'without' splash screen..");
  }
}

}  // namespace nerth

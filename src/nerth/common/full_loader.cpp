/*
 * Fades the splash in and answers a failed file with a wait in milliseconds, which the two Wait
 * methods return rather than sit out themselves.
 */
#include "nerth/common/full_loader.h"

namespace nerth {
namespace {

constexpr double kSplashFadeTime = 2000;
// Long enough to read the log.
constexpr double kPauseAfterFailure = 3000;

}  // namespace

void FullLoader::Begin(engine::Node& splash) {
  core_.config.hasKeyImages = true;
  // Starts from clear, so that the fade to 1 has something to show.
  splash.alpha = 0;
  core_.engine.tweens.Fade(splash, 1, kSplashFadeTime);
}

double FullLoader::WaitAfterFailedSound(const SoundEntry& sound) {
  core_.log("Failed to load sound file '{}'..", sound.file);
  core_.log.Detail("If the file is there, try restarting the development tool..\n");
  return kPauseAfterFailure;
}

double FullLoader::WaitAfterFailedScene(const std::string& scene) {
  // The 3 seconds in the text repeat kPauseAfterFailure and must change with it.
  core_.log("Game will continue loading without scene '{}' in 3 seconds..", scene);
  return kPauseAfterFailure;
}

}  // namespace nerth

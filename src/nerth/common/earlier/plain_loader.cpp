/*
 * Supplies start-up steps on top of the staged loader: timer, button and tilt listeners, the FPS
 * box, adverts and the closing step. The frame listener feeds `state_.fps`, which is started with
 * the text that the box step makes. What the closing step does depends on the configuration's
 * `build` value.
 */
#include "nerth/common/earlier/plain_loader.h"

#include "nerth/common/banner_adverts.h"
#include "nerth/common/overlays.h"
#include "nerth/common/pictures.h"

namespace nerth::earlier {
namespace {

constexpr std::string_view kPopUpType = "popup";
constexpr PictureFile kFpsBoxImage{kBlackPicture, {90, 25}};

Point BannerPositionOf(const GameConfiguration& config) {
  // In landscape, Android has no place of its own.
  const bool landscape = config.IsLandscape();
  return BannerPosition(landscape && config.device == "Android" ? "iPhone" : *config.device,
                        landscape);
}

}  // namespace

void PlainLoader::ReportFailedModule(const std::string& scene, const std::string& error) {
  StagedLoader::ReportFailedModule(scene, error);
  Probe(scene);
}

void PlainLoader::ListenToTimerButtonsAndTilt() {
  listeners_.ListenToFrames(
      "Timer", [this] { state_.fps.CountFrame(state_.time.Total(), /*uncounted=*/2); });
  listeners_.ListenToButtons();
  state_.tilt.Listen(kAccelerometerRate);
}

void PlainLoader::MakeFpsBox(Point boxCenter, Point textCenter) {
  fpsBox_ = PictureAt(core_, kFpsBoxImage, boxCenter);
  fpsText_ = MakeOverlayText(core_, "", textCenter);
  state_.fps.Start(*fpsText_);
}

void PlainLoader::MakeFpsBoxInCorner(double below) {
  const ScreenInfo::Limits limit = core_.screens.Info().limit;
  // With both limits at 0 and `below` at 20, the box is centred on (90, 20) and its text on (88,
  // 20).
  const Point center{limit.left + kFpsBoxImage.size.x, limit.up + below};
  MakeFpsBox(center, center - Point{2, 0});
}

void PlainLoader::SetUpAdverts() {
  // The qualified name is needed, as the bare one would find this method, which takes no
  // arguments.
  earlier::SetUpAdverts(core_, kPopUpType, [this](const AdEntry& entry) {
    if (!core_.config.simulator) ShowLibraryBanner(core_, entry, BannerPositionOf(core_.config));
  });
}

void PlainLoader::Finish() {
  if (core_.config.build) {
    // Drops the console text gathered up to this point.
    state_.log.consoleText = {};
  } else {
    MakeOverlays();
  }
}

}  // namespace nerth::earlier

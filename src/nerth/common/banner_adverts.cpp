#include "nerth/common/banner_adverts.h"

namespace nerth {

bool CheckAdIsForDevice(Core& core, const AdEntry& entry) {
  const std::string device = core.config.device.value_or("");
  const bool isForBothIos = entry.only == "iPad/iPhone" || entry.only == "iPhone/iPad";
  const bool isIos = device == "iPhone" || device == "iPad";
  if (!entry.only || core.config.simulator || entry.only == device || (isForBothIos && isIos)) {
    return true;
  }
  core.log("You can't load '{}' on '{}' device..", entry.type, device);
  return false;
}

void ShowLibraryBanner(Core& core, const AdEntry& entry, Point position) {
  constexpr int kRefreshSeconds = 60;
  const auto onAdError = [&log = core.log](bool isError) {
    if (isError) log("Failed! You can't load 'inneractive' advertisement..");
  };
  core.engine.services.advertLibrary.Init("inneractive", entry.key, onAdError);
  core.engine.services.advertLibrary.ShowBanner(position, kRefreshSeconds);
}

TestAdvert::TestAdvert(Core& core, Point topLeft) {
  const Size size = core.config.IsLandscape() ? Size{300, 50} : Size{50, 300};
  box_ = core.engine.display.NewRectangle(size);
  box_->paint = {.fill = engine::kBlack, .strokeWidth = 3};
  text_ = core.engine.display.NewText("Test Advertisement", engine::kSystemFontBold, 25);
  box_->position = text_->position = topLeft + size / 2;
}

void TestAdvert::Raise() {
  box_->ToFront();
  text_->ToFront();
}

}  // namespace nerth

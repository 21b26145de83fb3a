#include "nerth/common/banner_adverts.h"

#include <algorithm>

#include "nerth/common/strings.h"

namespace nerth {
namespace {

bool CheckAdIsForDevice(Core& core, const AdEntry& entry) {
  const std::string device = core.config.device.value_or("");
  const bool isForBothIos = entry.only == "iPad/iPhone" || entry.only == "iPhone/iPad";
  const bool isIos = device == "iPhone" || device == "iPad";
  // An entry without `only` suits every device, and the simulator takes them all. A pair of names,
  // in either order, needs an iPhone or iPad: on "Android" it is refused.
  if (!entry.only || core.config.simulator || entry.only == device || (isForBothIos && isIos)) {
    return true;
  }
  core.log("You can't load '{}' on '{}' device..", entry.type, device);
  return false;
}

}  // namespace

void SetUpAdEntries(Core& core, std::string_view serviceType,
                    const std::function<void(const AdEntry&)>& setUp) {
  const auto hasKnownType = [serviceType](const AdEntry& entry) {
    // Only the entry's type is put in lower case, so `serviceType` must come in lower case to
    // match.
    const std::string type = LowerCase(entry.type);
    return type == "inmob" || type == "inneractive" || type == serviceType;
  };
  const std::vector<AdEntry>& entries = core.config.ads;
  if (entries.empty()) return;
  // One known type opens the way for the whole list: entries of other types are then set up too,
  // if they suit the device.
  if (std::ranges::any_of(entries, hasKnownType)) {
    for (const AdEntry& entry : entries) {
      if (CheckAdIsForDevice(core, entry)) setUp(entry);
    }
  }
  core.log("Default system 'Advertisement' is already inserted!");
}

Point BannerPosition(std::string_view device, bool landscape) {
  if (device == "Android") return landscape ? Point{-43, 270} : Point{0, 450};
  if (device == "iPad") return landscape ? Point{0, 708} : Point{0, 964};
  return landscape ? Point{0, 270} : Point{0, 430};
}

void ShowLibraryBanner(Core& core, const AdEntry& entry, Point position) {
  constexpr int kRefreshSeconds = 60;
  // Holds the log by reference, so the log must outlive the library's use of this callback.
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
  // Positions are centres, hence the half size: a corner at (0, 270) with a 300 x 50 box gives
  // (150, 295).
  box_->position = text_->position = topLeft + size / 2;
}

void TestAdvert::Raise() {
  // The box goes first, or it would cover the text.
  box_->ToFront();
  text_->ToFront();
}

}  // namespace nerth

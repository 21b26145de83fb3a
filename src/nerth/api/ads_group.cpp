#include "nerth/api/ads_group.h"

#include <algorithm>

#include "nerth/common/strings.h"

namespace nerth {
namespace {

struct BannerPlace {
  std::string_view device;
  Point landscape;
  Point portrait;
};

constexpr BannerPlace kBannerPlaces[] = {
    {"iPhone", {0, 270}, {0, 430}},
    {"iPad", {0, 708}, {0, 964}},
    {"Android", {-43, 270}, {0, 450}},
    {"KindleFire", {-33, 270}, {10, 450}},
};

bool HasKnownType(const AdEntry& entry) {
  const std::string type = LowerCase(entry.type);
  return type == "inmob" || type == "inneractive" || type == "revmob";
}

// Adverts are never worth stopping the game for.
void IgnoringFailure(const Action& action) {
  try {
    action();
  } catch (const std::exception&) {
  }
}

}  // namespace

void AdsGroup::ShowFullScreen() {
  if (const auto keys = KeysFor("ShowFullScreen")) {
    core_.engine.services.advertClient.ShowFullScreen(*keys);
  }
}

void AdsGroup::ShowPopUp() {
  if (const auto keys = KeysFor("ShowPopUp")) core_.engine.services.advertClient.ShowPopUp(*keys);
}

void AdsGroup::ShowBanner(const Axes& position, const Axes& size) {
  constexpr Size kUsualSize{300, 40};
  const Point bottom{core_.screens.Center().x, core_.screens.Content().y - kUsualSize.y / 2};
  if (const auto keys = KeysFor("ShowBanner")) {
    core_.engine.services.advertClient.ShowBanner(*keys, position.Over(bottom),
                                                  size.Over(kUsualSize));
  }
}

void AdsGroup::OpenUrl() {
  if (const auto keys = KeysFor("OpenUrl")) core_.engine.services.advertClient.OpenLink(*keys);
}

void AdsGroup::Remove() {
  removed_ = true;
  IgnoringFailure([this] { core_.engine.services.advertLibrary.Hide(); });
}

void AdsGroup::SetUp() {
  const std::vector<AdEntry>& entries = core_.config.ads;
  if (removed_ || entries.empty()) return;
  if (std::ranges::any_of(entries, HasKnownType)) {
    for (const AdEntry& entry : entries) IgnoringFailure([&] { SetUp(entry); });
  }
  core_.log("Default system 'Advertisement' is already inserted!");
}

void AdsGroup::SetUp(const AdEntry& entry) {
  if (!CheckAdIsForDevice(core_, entry)) return;
  if (entry.type == "revmob") revMobKey_ = entry.key;
  if (entry.type != "inneractive") return;
  if (core_.config.simulator) {
    testAdvert_.emplace(core_, BannerPosition());
  } else {
    ShowLibraryBanner(core_, entry, BannerPosition());
  }
}

Point AdsGroup::BannerPosition() const {
  const BannerPlace& place =
      *std::ranges::find(kBannerPlaces, *core_.config.device, &BannerPlace::device);
  return core_.config.IsLandscape() ? place.landscape : place.portrait;
}

std::optional<engine::AdvertClient::Keys> AdsGroup::KeysFor(std::string_view operation) const {
  if (!revMobKey_) {
    core_.log("Ads:{}() RevMob not working.", operation);
    return std::nullopt;
  }
  return engine::AdvertClient::Keys{{"Android", *revMobKey_}, {"iPhone OS", *revMobKey_}};
}

}  // namespace nerth

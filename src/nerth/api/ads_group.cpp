/*
 * Passes a game's advert requests to the engine's advert client, using a key that start-up takes
 * from the configuration. SetUp is given the advert entries one by one: a "revmob" entry stores
 * the key, an "inneractive" entry puts up a banner at once. KeysFor stands in front of each client
 * call, so without a stored key the call ends with a log line.
 */
#include "nerth/api/ads_group.h"

namespace nerth {
namespace {

// The device must already be detected, because the optional is dereferenced here. A Kindle Fire
// takes the Android position moved by 10 along x.
Point BannerPositionOf(const GameConfiguration& config) {
  constexpr Point kKindleShift{10, 0};
  if (config.device != "KindleFire") return BannerPosition(*config.device, config.IsLandscape());
  return BannerPosition("Android", config.IsLandscape()) + kKindleShift;
}

// Adverts are never worth stopping the game for.
void IgnoringFailure(const Action& action) {
  try {
    action();
  } catch (...) {  // NOLINT(bugprone-empty-catch)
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
  // The y lies half the usual height above the lower edge: with a content height of 480 it is 480
  // - 40 / 2 = 460.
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
  // After an early Remove no key is stored either, so KeysFor goes on returning nothing.
  if (removed_) return;
  SetUpAdEntries(core_, "revmob",
                 [this](const AdEntry& entry) { IgnoringFailure([&] { SetUp(entry); }); });
}

void AdsGroup::SetUp(const AdEntry& entry) {
  if (entry.type == "revmob") revMobKey_ = entry.key;
  if (entry.type != "inneractive") return;
  if (core_.config.simulator) {
    testAdvert_.emplace(core_, BannerPositionOf(core_.config));
  } else {
    ShowLibraryBanner(core_, entry, BannerPositionOf(core_.config));
  }
}

std::optional<engine::AdvertClient::Keys> AdsGroup::KeysFor(std::string_view operation) const {
  if (!revMobKey_) {
    core_.log("Ads:{}() RevMob not working.", operation);
    return std::nullopt;
  }
  // One key serves both platforms, so it is entered under each platform name.
  return engine::AdvertClient::Keys{{"Android", *revMobKey_}, {"iPhone OS", *revMobKey_}};
}

}  // namespace nerth

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/banner_adverts.h"
#include "nerth/common/core.h"

namespace nerth {

// The client's adverts work only where the configuration has a "revmob" entry.
class AdsGroup {
 public:
  explicit AdsGroup(Core& core) : core_(core) {}

  void ShowFullScreen();
  void ShowPopUp();
  void ShowBanner(const Axes& position = {}, const Axes& size = {});
  void OpenUrl();
  // During start-up this prevents the whole set-up; later it only hides the library's banner.
  void Remove();

 private:
  friend class Loader;
  friend class NerthAPI;

  void SetUp();
  void SetUp(const AdEntry& entry);
  // Nothing, with a log line that names the operation, if the client is not set up.
  std::optional<engine::AdvertClient::Keys> KeysFor(std::string_view operation) const;

  Core& core_;
  bool removed_ = false;
  std::optional<std::string> revMobKey_;
  std::optional<TestAdvert> testAdvert_;
};

}  // namespace nerth

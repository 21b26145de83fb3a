#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// Hands `setUp` each configured entry that is meant for this device, provided that some entry is of
// a banner network or of the module's `serviceType`.
void SetUpAdEntries(Core& core, std::string_view serviceType,
                    const std::function<void(const AdEntry&)>& setUp);

// The banner's top left corner. Any device but "Android" and "iPad" has the iPhone's.
Point BannerPosition(std::string_view device, bool landscape);

// Has the advertising library show the banner of the network "inneractive".
void ShowLibraryBanner(Core& core, const AdEntry& entry, Point position);

// What the simulator shows in the banner's place.
class TestAdvert {
 public:
  TestAdvert(Core& core, Point topLeft);

  void Raise();

 private:
  std::unique_ptr<engine::Rectangle> box_;
  std::unique_ptr<engine::Text> text_;
};

}  // namespace nerth

#pragma once

#include <memory>

#include "nerth/common/core.h"

namespace nerth {

// False, with a log line, for an entry that is meant for other devices.
bool CheckAdIsForDevice(Core& core, const AdEntry& entry);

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

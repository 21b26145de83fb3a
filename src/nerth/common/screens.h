#pragma once

#include <string_view>

#include "engine/placement.h"
#include "nerth/common/types.h"

namespace nerth {

// The content area of a device held upright.
inline constexpr Size kContentSize{320, 480};

struct ScreenInfo {
  struct Limits {
    double left;
    double right;
    double up;
    double down;
  };

  double x;
  double y;
  Point center;
  Limits limit;  // What can be seen, in content coordinates.
};

enum class ScreenPreset { kIPhone, kAndroid, kIPad };

// The sizes of the content area and of the screens round it, in the game's orientation.
class Screens {
 public:
  Screens() = default;
  Screens(ScreenPreset device, bool landscape) : device_(device), landscape_(landscape) {}

  Size Content() const { return Turned(kContentSize); }
  Point Center() const { return Content() / 2; }
  Size Full() const { return Full(device_); }

  ScreenInfo Info() const { return Info(device_); }
  ScreenInfo Info(ScreenPreset preset) const;
  // Any name but "android", "iphone" and "ipad", in any letter case, gives the device's own.
  ScreenInfo Info(std::string_view presetName) const;

  // Generous: the box is taken to reach half its width plus half its height every way.
  bool Shows(const engine::Box& box) const;

 private:
  Size Full(ScreenPreset preset) const;
  Size Turned(Size upright) const { return landscape_ ? Size{upright.y, upright.x} : upright; }

  ScreenPreset device_ = ScreenPreset::kIPhone;
  bool landscape_ = false;
};

}  // namespace nerth

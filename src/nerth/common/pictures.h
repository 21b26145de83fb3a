#pragma once

#include <memory>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

struct PictureFile {
  std::string_view path;
  Size size;
};

inline constexpr char kBlackPicture[] = "Library/Color/black.png";
inline constexpr PictureFile kKnobImage{"Library/LoadManager/point.png", {40, 40}};

// Never null: a plain rectangle stands in for a picture that does not load.
std::unique_ptr<engine::Node> PictureAt(Core& core, const PictureFile& file, Point position);

// A black sheet over the whole screen, transparent for now.
std::unique_ptr<engine::Node> MakeCurtain(Core& core);

}  // namespace nerth

/*
 * Works out how far each kind of screen reaches beyond the content area, and whether a box may be
 * in view.
 */
#include "nerth/common/screens.h"

#include "nerth/common/strings.h"

namespace nerth {

ScreenInfo Screens::Info(ScreenPreset preset) const {
  const Size full = Full(preset);
  const Size content = Content();
  // Upright Android is 576 high against 480 of content, so the margin is 48 and the limits run
  // from -48 to 528.
  const Size margin = (full - content) / 2;
  return {.x = full.x,
          .y = full.y,
          .center = Center(),
          .limit = {.left = 0 - margin.x,
                    .right = content.x + margin.x,
                    .up = 0 - margin.y,
                    .down = content.y + margin.y}};
}

ScreenInfo Screens::Info(std::string_view presetName) const {
  const std::string name = LowerCase(presetName);
  if (name == "android") return Info(ScreenPreset::kAndroid);
  if (name == "iphone") return Info(ScreenPreset::kIPhone);
  if (name == "ipad") return Info(ScreenPreset::kIPad);
  return Info();
}

bool Screens::Shows(const engine::Box& box) const {
  const ScreenInfo::Limits limit = Info().limit;
  // Half the diagonal is never longer than this, so it covers the box at any rotation. A 60 by 40
  // box reaches 50; with a right limit of 320, its centre must be left of 370.
  const double reach = (box.size.x + box.size.y) / 2;
  return box.centre.x + reach > 0 && box.centre.y + reach > 0 &&
         box.centre.x - reach < limit.right && box.centre.y - reach < limit.down;
}

Size Screens::Full(ScreenPreset preset) const {
  constexpr Size kAndroidStretch{1, 1.2};
  constexpr Size kIPadStretch{1.115, 1};
  // Stretched before it is turned, so that the long side grows in landscape too: 576 by 320.
  if (preset == ScreenPreset::kAndroid) return Turned(kContentSize * kAndroidStretch);
  if (preset == ScreenPreset::kIPad) return Turned(kContentSize * kIPadStretch);
  return Content();
}

}  // namespace nerth

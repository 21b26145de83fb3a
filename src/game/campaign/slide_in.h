#pragma once

#include <string_view>

#include "game/scene.h"

namespace game::campaign {

inline constexpr Point kSlide{300, 0};

// Brings a button of the campaign's menus to its place from the right.
inline void SlideIn(nerth::NerthAPI& nerth, std::string_view id, Point place) {
  constexpr double kSlideTime = 250;
  nerth.Position.Set(id, place + kSlide);
  nerth.Move.Position(id, place, kSlideTime);
}

}  // namespace game::campaign

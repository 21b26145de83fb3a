#pragma once

#include <functional>

#include "nerth/api/framework_state.h"

namespace game {

// What all scenes share. It lives for the whole run; the main menu resets most of it.
struct Global : nerth::GlobalTable {
  int world = 1;  // The chosen challenge, or the campaign's world.
  int level = 1;
  int part = 1;
  int popUpAfter = 0;  // Result screens until the advert.
  int shipLifes = 0;
  int shipLooseLifes = 0;  // Lives lost in the current course.
  int totalGainedCoins = 0;
  nerth::Fields winnerMessage;

  // The share of the levels that is unlocked, in percent.
  std::function<double()> GetGameComplete;
  // Leaves a course that has been won or lost.
  std::function<void(bool win)> Load;
  // The challenges that the campaign's courses lead to, by world and level.
  std::function<nerth::Value()> GetGameInfo;
  // No scene defines it, so a `System` callback that calls it fails its probe and never runs.
  std::function<void(nerth::SystemEvent)> FullAds;
};

}  // namespace game

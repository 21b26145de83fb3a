/*
 * Builds definitions that scenes pass to the framework, so that shared images, the font and
 * volumes are set in one place. Except for CreateBackground, which makes its object at once, the
 * functions only fill in and return a value, and nothing appears or plays until the caller hands
 * it on. They are inline because several source files include them.
 */
#pragma once

#include <fmt/format.h>

#include <string>

#include "game/challenges.h"
#include "game/scene.h"

// The backgrounds, buttons, texts and music that many scenes share.

namespace game {

inline constexpr Point kBackButtonPos{440, 35};
// From the button of what has been won.
inline constexpr Point kStarOffset{0, 20};

inline void CreateBackground(nerth::NerthAPI& nerth, std::string id, std::string image) {
  nerth.Object.New(
      {.id = std::move(id), .image = std::move(image), .position = nerth.Game.GetCenterPosition()});
}

// Without a position the button starts at kHidePos, until the scene gives it a place.
inline nerth::ButtonDefinition BackButton(std::string id, Point position = nerth::kHidePos) {
  return {.id = std::move(id), .release = "backOff", .pressed = "backOn", .position = position};
}

inline nerth::ButtonDefinition RetryButton(std::string id, Point position = nerth::kHidePos) {
  return {.id = std::move(id), .release = "retryOff", .pressed = "retryOn", .position = position};
}

inline nerth::ButtonDefinition NextButton(std::string id, Point position = nerth::kHidePos) {
  return {.id = std::move(id), .release = "nextOff", .pressed = "nextOn", .position = position};
}

// Here the On image is the released one, the other way round from the buttons above.
inline nerth::ButtonDefinition PauseButton(std::string id, Point position) {
  return {.id = std::move(id), .release = "pauseOn", .pressed = "pauseOff", .position = position};
}

// The released image has no suffix: a stem of `Abc` would give challengeAbc and challengeAbcOff.
inline nerth::ButtonDefinition ChallengeButton(std::string id, const Challenge& challenge,
                                               Point position) {
  return {.id = std::move(id),
          .release = fmt::format("challenge{}", challenge.stem),
          .pressed = fmt::format("challenge{}Off", challenge.stem),
          .position = position};
}

inline nerth::TextDefinition Label(std::string id, std::string text, double size,
                                   Point position = nerth::kHidePos) {
  return {.id = std::move(id),
          .text = std::move(text),
          .font = kFont,
          .size = size,
          .position = position};
}

// For a text that has to be read on top of bright or busy pictures.
inline nerth::TextDefinition Outlined(nerth::TextDefinition text) {
  // This is the function's own copy, so a call can wrap Label directly.
  text.outlined = true;
  return text;
}

inline nerth::SoundPlayRequest MenuMusic() {
  return {.sound = "menuBackground", .volume = 0.75, .loop = true};
}

inline nerth::SoundPlayRequest ChallengeMusic() {
  return {.sound = "challengeBackground", .volume = 0.75, .loop = true};
}

}  // namespace game

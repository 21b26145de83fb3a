#pragma once

#include <string_view>

#include "nerth/common/scene_request.h"

// The switches that more than one scene makes.

namespace game {

// From another menu, whose music plays on.
inline nerth::SceneLoadRequest BackToMainMenu() {
  return {.scene = "mainmenu", .parameters = {{"playSound", false}}, .sound = true, .fade = true};
}

// From another menu, too.
inline nerth::SceneLoadRequest ToLevelSelect() {
  return {.scene = "levels", .sound = true, .fade = true};
}

// From a scene with sounds of its own, so the menus' music starts again.
inline nerth::SceneLoadRequest BackToLevelSelect() {
  return {.scene = "levels", .parameters = {{"playSound", true}}, .fade = true};
}

inline nerth::SceneLoadRequest ToIntroOf(std::string_view challenge) {
  return {.scene = "pre-challenge", .parameters = {{"load", challenge}}, .fade = true};
}

inline nerth::SceneLoadRequest ToResult(bool win) {
  return {.scene = "endgame", .parameters = {{"win", win}}, .fade = true};
}

}  // namespace game

/*
 * Gathers all that the framework must know before the game can start: identity, scene names,
 * sounds, pictures, the explosion effect and the scene modules. MakeConfiguration returns it as
 * one value, with the pictures converted from the game's own catalogue and the context passed on
 * to SceneModules.
 */
#include "game/configuration.h"

#include <fmt/format.h>

#include "game/config.h"
#include "game/picture_catalogue.h"
#include "game/scene.h"
#include "game/scene_modules.h"

namespace game {
namespace {

std::vector<nerth::ImageEntry> Images() {
  std::vector<nerth::ImageEntry> images;
  for (const auto& [name, file, size] : PictureCatalogue()) {
    nerth::ConfiguredSize configured = nerth::Size{size.width, size.height};
    // A picture of exactly kFullScreen size is given the framework's marker instead of its width
    // and height.
    if (size == kFullScreen) configured = nerth::FULLSCREEN;
    images.push_back({std::string(name), std::string(file), configured});
  }
  return images;
}

nerth::EffectEntry Explosion() {
  constexpr int kFrames = 5;
  // The count is written apart from kFrames, so a change in the number of frames must be made in
  // both.
  nerth::EffectEntry effect{.name = "explosion", .size = nerth::Size{150, 150}, .count = 5};
  for (int frame = 1; frame <= kFrames; ++frame) {
    // The file numbers start at 1, so the loop adds explosao-nave1.png to explosao-nave5.png, in
    // the order of the frames.
    effect.files.push_back(fmt::format("Images/effect/explosao-nave{}.png", frame));
  }
  return effect;
}

}  // namespace

nerth::GameConfiguration MakeConfiguration(const SceneContext& context) {
  // Designated initializers must keep the order in which the framework's struct declares its
  // fields, so a new entry cannot go just anywhere.
  return {
      .name = kGameName,
      .package = ORVINAL_PACKAGE,
      .appID = "",
      .language = "english",
      .device = "iPhone",
      .orientation = "landscape",
      .version = kGameVersion,
      .build = false,
      .isBuild = true,
      .first = false,
      .screen = "Images/menu/background-ship.jpg",
      .file = "mainmenu",
      .scenes = {"gameplay", "chefaoNinja", "chefaoHead", "chefaoDog", "elementos", "fuziveis",
                 "codebreaker", "pre-challenge", "pontos", "worlds", "levels", "endgame",
                 "pre-gameplay", "options"},
      .advanced = nerth::AdvancedOptions{.accelerometer = 30},
      .ads = {{.type = "revmob", .key = ORVINAL_ADVERT_KEY}},
      .sounds =
          {
              {"challengeBackground", "sound-challenge.mp3"},
              {"youLose", "sound-lose.mp3"},
              {"menuBackground", "sound-menu.mp3"},
              {"youWin", "sound-win.mp3"},
              {"bigExplosion", "sound-explosion.mp3"},
              {"shipExplosion", "sound-shipexplosion.mp3"},
              {"fireShoot", "sound-shoot.mp3"},
          },
      .images = Images(),
      .effects = {Explosion()},
      .modules = SceneModules(context),
      .savedFlags = {kBabyModeKey},
  };
}

}  // namespace game

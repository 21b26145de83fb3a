#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/api/listeners.h"
#include "nerth/api/scene_builder.h"
#include "nerth/common/load_manager.h"

namespace nerth {

// The size of an image, and of an effect, that covers the whole screen.
inline constexpr std::string_view FULLSCREEN = "MOD:FULLSCREEN";
inline constexpr std::string_view kFullScreenEffect = "#";

// Start-up: a chain of stages behind the splash and the progress bar. It handles one item on each
// timer tick, so the engine goes on drawing, and ends by entering the first scene.
class Loader {
 public:
  Loader(NerthAPI& nerth, FrameworkState& state)
      : nerth_(nerth), state_(state), core_(state.core), builder_(state) {}

  void Init(GameConfiguration configuration);
  // Goes on with the stage "afterImages", "afterSounds", "afterDefault", "afterScenes" or
  // "afterEffects".
  void Init(std::string_view stage);

  // Each takes the number of items that are done, and carries on from there.
  void InitImages(std::size_t done = 0);
  void InitSounds(std::size_t done = 0);
  void InitScenes(std::size_t done = 0);
  void InitEffects(std::size_t done = 0);
  // Files and copies are numbered from 1, and the copies are taken last to first.
  void InitEffectsPerFile(std::size_t file, std::size_t effect, int copy);

 private:
  void AfterImages();
  void AfterSounds();
  void AfterDefault() { InitScenes(); }
  void AfterScenes();
  void AfterEffects();

  void MakeEffectCopy(const EffectEntry& effect, int copy);
  void MakeDeveloperOverlays();
  void EnterFirstScene();
  void Continue(int units, double delay, Action next);

  NerthAPI& nerth_;
  FrameworkState& state_;
  Core& core_;
  SceneBuilder builder_;
  std::unique_ptr<engine::Node> splash_;
  std::optional<LoadManager> progress_;
  std::optional<Listeners> listeners_;
};

}  // namespace nerth

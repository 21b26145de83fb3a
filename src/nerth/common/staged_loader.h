#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/animations.h"
#include "nerth/common/load_manager.h"
#include "nerth/common/module_state.h"
#include "nerth/common/object_factory.h"
#include "nerth/common/rankings.h"
#include "nerth/common/scene_builder.h"

namespace nerth {

// The size of an effect that covers the whole screen.
inline constexpr std::string_view kFullScreenEffect = "#";

// Start-up: a chain of stages behind the splash and the progress bar. It handles one item on each
// timer tick, so the engine goes on drawing. A module fills in the steps that are its own.
class StagedLoader : public SceneBuilder {
 public:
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

 protected:
  static constexpr double kTick = 1;

  struct Style {
    int unitsPerScene;
    std::string_view fullScreen;  // The image size that stands for the screen's.
    std::string_view headingEnd;  // Ends the log lines that open a long stage.
  };

  // What the object of one pooled effect copy is made from.
  struct EffectCopyPlan {
    template <typename Definition>
    Definition As() const {
      return {.id = id,
              .image = image,
              .frame = frame,
              .animation = {{kDefaultAnimation, animation}},
              .scene = kEffectsScene};
    }

    std::string id;
    std::string image;
    Ids frame;
    AnimationDefinition animation;
  };

  StagedLoader(ModuleState& state, ObjectFactory& factory, Rankings& rankings, Style style)
      : SceneBuilder(state.core),
        state_(state),
        factory_(factory),
        rankings_(rankings),
        style_(style) {}

  // In the order of their use. The `Wait` steps give the milliseconds until the next item.
  virtual void CompleteConfiguration() = 0;
  virtual void Begin(engine::Node& /*splash*/) {}
  virtual void BeforeSounds() {}
  virtual double WaitAfterFailedSound(const SoundEntry&) { return kTick; }
  virtual double WaitAfterFailedScene(const std::string& /*scene*/) { return kTick; }
  // A picture of one file of an effect copy, kept at the hide position for the whole run.
  virtual void MakeEffectPicture(const ImageRecord& /*image*/) {}
  virtual void MakeEffectObject(EffectCopyPlan copy) = 0;
  virtual void RestoreUnlocks() = 0;
  virtual void Listen() = 0;
  virtual void SetUpAdverts() = 0;
  virtual void Finish() = 0;

  // The time of the last frame and the texture memory. `unit` follows the number of kilobytes.
  void LogLoadTime(std::string_view unit);

 private:
  void AfterImages();
  void AfterSounds();
  void AfterDefault() { InitScenes(); }
  void AfterScenes();
  void AfterEffects();

  void StartWith(GameConfiguration configuration);
  bool AddImage(const std::string& name, const ImageRecord& image);
  void MakeEffectCopy(const EffectEntry& effect, int number);
  void Continue(int units, double delay, Action next);
  // An item that throws leaves no next item to run, so start-up could never finish. The game
  // says why on standard error and ends.
  void RunItem(const Action& item);
  void GiveUp(std::string_view why);

  ModuleState& state_;
  ObjectFactory& factory_;
  Rankings& rankings_;
  Style style_;
  std::unique_ptr<engine::Node> splash_;
  std::optional<LoadManager> progress_;
};

}  // namespace nerth

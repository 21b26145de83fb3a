#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/core.h"
#include "nerth/common/effect_pool.h"

namespace nerth {

inline constexpr char kDefaultAnimation[] = "default";
inline constexpr char kHideOnComplete[] = "hide";

struct AnimationDefinition {
  std::vector<int> frames;
  double delay = 500;  // Milliseconds a step.
  bool loop = false;
  std::string complete;  // "hide", or the animation that follows.
};

// By name. One of them must be "default".
using AnimationDefinitions = IdMap<AnimationDefinition>;

// Plays objects' frames in listed orders, at most one step a frame.
class Animations {
 public:
  Animations(Core& core, EffectPool& effects) : core_(core), effects_(effects) {}
  virtual ~Animations() = default;

  void Define(std::string_view id, const AnimationDefinitions& definitions, bool isEffect);
  // Starts an animation of an effect copy or of an object of the current scene.
  void Set(std::string_view id, std::string_view name);
  // False if the current scene has no animation of the object.
  bool Forget(std::string_view id);
  bool IsDefined(std::string_view id) const;

  void StopAndRewind(const std::string& scene);
  void Enable(const std::string& scene);
  void onAnimation(double milliseconds);

 protected:
  struct AnimationRecord {
    const AnimationDefinition& Playing() const { return animations.at(current); }

    AnimationDefinitions animations;
    std::string current = kDefaultAnimation;
    std::size_t index = 0;  // Of the entry that was shown last.
    double lastTime = 0;
    bool enabled = true;
  };

  void StepScene(std::string_view scene, double milliseconds);
  // What follows the last frame.
  virtual void Finish(ObjectRecord& object, AnimationRecord& record);
  void Play(ObjectRecord& object, AnimationRecord& record, std::string name);

  Core& core_;

 private:
  void Advance(ObjectRecord& object, AnimationRecord& record);

  EffectPool& effects_;
  IdMap<IdMap<AnimationRecord>> records_;  // By scene, then by object.
};

}  // namespace nerth

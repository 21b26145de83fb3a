#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/animations.h"
#include "nerth/common/core.h"
#include "nerth/common/effect_pool.h"

namespace nerth::earlier {

inline constexpr double kDefaultPeriod = 500;

// Plays objects' frames on chains of one-shot timers: each step shows a frame and arms the next.
// A chain keeps the period that it starts with, and ends at its first step outside its scene.
class TimedAnimations {
 public:
  TimedAnimations(Core& core, EffectPool& effects) : core_(core), effects_(effects) {}

  // A frame number that the object lacks becomes 1, in the definitions too.
  void Define(std::string_view id, AnimationDefinitions& definitions);
  bool IsDefined(std::string_view id) const { return records_.contains(id); }
  // Shows the animation's first frame and, unless it is held, starts a chain if none runs.
  void Set(std::string_view id, std::string_view name, bool hold);
  // Makes a step at once, and so starts a chain whether or not one runs.
  void Step(const std::string& id, double period);

 private:
  struct Record {
    AnimationDefinitions types;
    std::string running = kDefaultAnimation;
  };
  struct AnimationChainEntry {
    bool enabled = false;
    double delay = kDefaultPeriod;
  };

  void CorrectFrames(const ObjectRecord& object, std::vector<int>& frames);
  // False if the chain ends here.
  bool Advance(ObjectRecord& object, Record& record);
  // Nothing if the object is to be hidden.
  std::optional<int> FrameAfterLast(const ObjectRecord& object, Record& record);
  AnimationChainEntry* ChainOf(const std::string& scene, std::string_view id);

  Core& core_;
  EffectPool& effects_;
  IdMap<Record> records_;
  IdMap<IdMap<AnimationChainEntry>> chains_;  // By scene, then by object.
};

}  // namespace nerth::earlier

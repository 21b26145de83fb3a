#pragma once

#include <string>
#include <string_view>

#include "nerth/common/earlier/plain_groups.h"
#include "nerth/common/earlier/plain_objects.h"
#include "nerth/common/earlier/timed_animations.h"

// The `Object` and `Effect` operations of the two revisions that animate by timers.
namespace nerth::earlier {

class TimedObjects : public PlainObjects {
 public:
  TimedObjects(PlainState& state, TimedAnimations& animations)
      : PlainObjects(state), animations_(animations) {}

  // A frame number that the object lacks becomes 1, in the caller's definitions too.
  void NewAnimation(std::string_view id, AnimationDefinitions& definitions) {
    animations_.Define(id, definitions);
  }
  void NewAnimation(std::string_view id, AnimationDefinitions&& definitions) {
    NewAnimation(id, definitions);
  }
  // With `hold`, it only shows the animation's first frame.
  void SetAnimation(std::string_view id, std::string_view name, const Value& /*ignored*/ = {},
                    bool hold = false) {
    animations_.Set(id, name, hold);
  }
  // Starts a chain of steps, even beside one that is running.
  void EnableAnimation(const std::string& id, double delay = kDefaultPeriod) {
    animations_.Step(id, delay);
  }
  bool IsAnimated(std::string_view id) const { return animations_.IsDefined(id); }

 protected:
  // The object with its frames and animations. False if an object has the id already.
  bool MakeAnimated(auto& definition, const std::string& id, Point position) {
    if (!MakeObject(definition.scene, id, definition.image, position, definition.frame)) {
      return false;
    }
    if (!definition.animation.empty()) NewAnimation(id, definition.animation);
    return true;
  }

  // The hidden object that `top` makes first. It takes the pictures of start-up, so that the object
  // itself gets newer ones, which lie above them all.
  static std::string TwinOf(const std::string& id) { return id + "_"; }

 private:
  TimedAnimations& animations_;
};

class TimedEffectGroup {
 public:
  TimedEffectGroup(PlainState& state, TimedAnimations& animations)
      : state_(state), animations_(animations) {}

  // Plays an idle copy once, at `delay` milliseconds a frame. With all copies busy, nothing
  // happens.
  void Create(std::string_view name, const SharedPoint& position, double delay = kDefaultPeriod) {
    const ObjectRecord* copy = ShowEffectCopy(state_, name, position);
    if (!copy) return;
    animations_.Set(copy->id, kDefaultAnimation, /*hold=*/true);
    animations_.Step(copy->id, delay);
  }

 private:
  PlainState& state_;
  TimedAnimations& animations_;
};

}  // namespace nerth::earlier

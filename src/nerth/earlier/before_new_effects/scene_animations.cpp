/*
 * Starts animations and decides what follows when one ends: the usual course, an animation called
 * "hide", or hiding the object.
 */
#include "nerth/earlier/before_new_effects/scene_animations.h"

namespace nerth::earlier::before_new_effects {

void SceneAnimations::Set(std::string_view id, std::string_view name) {
  // Printed for an effect copy at each call; the animation is set all the same.
  if (core_.ReadObject(id, &ObjectRecord::scene) == kEffectsScene) {
    core_.engine.console.Print("effect finded");
  }
  Animations::Set(id, name);
}

// An animation that is itself called "hide" goes before hiding.
void SceneAnimations::Finish(ObjectRecord& object, AnimationRecord& record) {
  const AnimationDefinition& animation = record.Playing();
  if (animation.loop || animation.complete != kHideOnComplete) {
    Animations::Finish(object, record);
  } else if (record.animations.contains(kHideOnComplete)) {
    Play(object, record, kHideOnComplete);
  } else {
    // Hiding alone would leave the record enabled.
    record.enabled = false;
    core_.placement.Hide(object);
  }
}

}  // namespace nerth::earlier::before_new_effects

/*
 * Plays frame animations on objects by means of one-shot timers. Defining stores an object's
 * animations and a chain entry with the delay; setting one shows its first frame and may start the
 * chain. Each step then advances the frame and, while the animation goes on, books the next step.
 * The record's `running` name links the two, so a change of animation reaches a chain that is
 * already under way.
 */
#include "nerth/common/earlier/timed_animations.h"

#include <algorithm>

namespace nerth::earlier {

void TimedAnimations::Define(std::string_view id, AnimationDefinitions& definitions) {
  const ObjectRecord* object = Find(core_.objects, id);
  if (!object) return core_.log("Image ID '{}' not found..", id);
  const AnimationDefinition* usual = Find(definitions, kDefaultAnimation);
  // The default animation is required because its delay is the one stored for the object's chain,
  // whichever animation runs.
  if (!usual) return core_.log("Default animation on ID '{}' not found..", id);

  // Starts from an empty record, so animations from an earlier definition do not linger.
  Record& record = records_[object->id] = {};
  for (auto& [name, animation] : definitions) {
    if (animation.frames.empty()) {
      core_.log("Animation frames not found in ID '{}' and animation '{}'..", id, name);
      continue;
    }
    // Works on the caller's own list, before the copy into the record, so both hold the corrected
    // frames.
    CorrectFrames(*object, animation.frames);
    record.types[name] = animation;
  }
  chains_[core_.scenes.current][object->id] = {.delay = usual->delay};
}

void TimedAnimations::Set(std::string_view id, std::string_view name, bool hold) {
  Record* record = Find(records_, id);
  const AnimationDefinition* animation = record ? Find(record->types, name) : nullptr;
  if (!animation) return;
  ObjectRecord& object = *Find(core_.objects, id);
  record->running = name;
  core_.placement.ShowFrame(object, animation->frames.front());

  const AnimationChainEntry* chain = ChainOf(object.scene, id);
  // A chain that is already enabled picks up the new name at its next step; starting a second
  // would advance the object twice in each period.
  if (!hold && chain && !chain->enabled) Step(object.id, chain->delay);
}

void TimedAnimations::Step(const std::string& id, double period) {
  Record* record = Find(records_, id);
  if (!record) return;
  ObjectRecord& object = core_.objects.at(id);
  // An effect copy belongs to whichever scene is current.
  const bool isEffect = object.scene == kEffectsScene;
  const std::string scene = isEffect ? core_.scenes.current : object.scene;

  // The scene is tested first, so an object whose scene has been left is not advanced and its
  // chain ends.
  const bool goesOn = scene == core_.scenes.current && Advance(object, *record);
  if (!goesOn && isEffect) return effects_.Release(id);
  if (AnimationChainEntry* chain = ChainOf(scene, id)) chain->enabled = goesOn;
  // The id is captured by value, since the reference may be gone when the timer fires.
  if (goesOn) core_.timers.After(period, [this, id, period] { Step(id, period); });
}

void TimedAnimations::CorrectFrames(const ObjectRecord& object, std::vector<int>& frames) {
  for (int& frame : frames) {
    if (!CheckHasFrame(core_.log, object, frame)) frame = 1;
  }
}

bool TimedAnimations::Advance(ObjectRecord& object, Record& record) {
  const AnimationDefinition* animation = Find(record.types, record.running);
  if (!animation) return false;
  // Not empty, because `Define` leaves out animations without frames.
  const std::vector<int>& frames = animation->frames;
  // A frame that is listed twice counts at its last place, so that every animation has an end.
  const auto place = std::find(frames.rbegin(), frames.rend(), object.currentFrame);

  // With frames {4, 5, 6}, a current 5 leads to 6, a current 6 asks `FrameAfterLast`, and a 9,
  // being absent from the list, falls back to this first frame, 4.
  std::optional<int> next = frames.front();
  if (place == frames.rbegin()) {
    next = FrameAfterLast(object, record);
  } else if (place != frames.rend()) {
    // On a reverse iterator, the previous place is the next one in the list.
    next = *std::prev(place);
  }
  if (!next) core_.placement.Hide(object);
  core_.placement.ShowFrame(object, next.value_or(object.currentFrame));
  return next.has_value();
}

std::optional<int> TimedAnimations::FrameAfterLast(const ObjectRecord& object, Record& record) {
  const AnimationDefinition& animation = record.types.at(record.running);
  if (animation.loop) return animation.frames.front();
  // An animation stored under this name takes precedence over the name's meaning as a request to
  // hide.
  if (const AnimationDefinition* following = Find(record.types, animation.complete)) {
    record.running = animation.complete;
    return following->frames.front();
  }
  if (animation.complete == kHideOnComplete) return std::nullopt;
  if (!animation.complete.empty()) {
    core_.log("Animation ID '{}' on '{}' not found..", animation.complete, object.id);
  }
  // Holding the last frame still counts as going on, so the chain keeps stepping and can take up a
  // later `Set`.
  return object.currentFrame;
}

TimedAnimations::AnimationChainEntry* TimedAnimations::ChainOf(const std::string& scene,
                                                               std::string_view id) {
  return Find(chains_[scene], id);
}

}  // namespace nerth::earlier

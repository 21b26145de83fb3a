/*
 * Steps objects through lists of frames, each on a clock of its own. Records are kept by scene,
 * then by object: onAnimation() runs the effects scene and the current one, StepScene() gathers
 * time until a delay is full, Advance() shows the next entry, and Finish() chooses what follows
 * the last. Set() and Finish() start a list through Play().
 */
#include "nerth/common/animations.h"

#include <algorithm>

namespace nerth {

void Animations::Define(std::string_view id, const AnimationDefinitions& definitions,
                        bool isEffect) {
  const ObjectRecord* object = Find(core_.objects, id);
  if (!object || !definitions.contains(kDefaultAnimation)) return;

  for (const auto& [name, animation] : definitions) {
    for (const int frame : animation.frames) CheckHasFrame(core_.log, *object, frame);
  }
  // Replaces the whole record, so the object is back on "default" at index 0, and its next step
  // leads to the second entry.
  records_[isEffect ? kEffectsScene : core_.scenes.current][object->id] = {definitions};
}

void Animations::Set(std::string_view id, std::string_view name) {
  ObjectRecord* object = Find(core_.objects, id);
  if (!object) return;
  const bool isEffect = object->scene == kEffectsScene;
  AnimationRecord* record = Find(records_[isEffect ? object->scene : core_.scenes.current], id);
  if (record && record->animations.contains(name)) Play(*object, *record, std::string(name));
}

bool Animations::Forget(std::string_view id) {
  return records_[core_.scenes.current].erase(std::string(id)) > 0;
}

bool Animations::IsDefined(std::string_view id) const {
  return std::ranges::any_of(records_,
                             [id](const auto& scene) { return scene.second.contains(id); });
}

void Animations::StopAndRewind(const std::string& scene) {
  for (auto& [id, record] : records_[scene]) {
    // Only the definitions survive: name, index and gathered time return to their defaults, while
    // the frame on show stays.
    record = {.animations = std::move(record.animations), .enabled = false};
  }
}

void Animations::Enable(const std::string& scene) {
  for (auto& [id, record] : records_[scene]) record.enabled = true;
}

void Animations::onAnimation(double milliseconds) {
  StepScene(kEffectsScene, milliseconds);
  StepScene(core_.scenes.current, milliseconds);
}

void Animations::StepScene(std::string_view scene, double milliseconds) {
  auto* records = Find(records_, scene);
  if (!records) return;
  for (auto& [id, record] : *records) {
    if (!record.enabled) continue;
    // Copied before the step, because Advance() may switch to an animation with another delay. At
    // a delay of 100 and frames of 50 ms, two calls gather time and the third steps, leaving 0.
    const double delay = record.Playing().delay;
    // Three frames make 100 ms, however their sum is rounded.
    if (delay > record.lastTime + engine::kSameMoment) {
      record.lastTime += milliseconds;
    } else if (ObjectRecord* object = Find(core_.objects, id)) {
      Advance(*object, record);
      record.lastTime -= delay;
    }
  }
}

void Animations::Advance(ObjectRecord& object, AnimationRecord& record) {
  const std::vector<int>& frames = record.Playing().frames;
  // A list of three ends on its third step, so the last frame also lasts a delay. An empty list
  // ends on the first.
  if (record.index + 1 < frames.size()) {
    core_.placement.ShowFrame(object, frames[++record.index]);
  } else {
    Finish(object, record);
  }
}

void Animations::Finish(ObjectRecord& object, AnimationRecord& record) {
  const AnimationDefinition& animation = record.Playing();
  // Cleared first, since Play() sets it again if something follows. An effect copy goes by neither
  // loop nor complete, and loop wins over complete.
  record.enabled = false;
  if (object.scene == kEffectsScene) {
    core_.placement.Hide(object);
    effects_.Release(object.id);
    core_.placement.ShowFrame(object, 1);
  } else if (animation.loop) {
    Play(object, record, record.current);
  } else if (animation.complete == kHideOnComplete) {
    core_.placement.Hide(object);
    // The place after the list's last is taken for a frame number.
    core_.placement.ShowFrame(object, static_cast<int>(animation.frames.size()) + 1);
  } else if (record.animations.contains(animation.complete)) {
    Play(object, record, animation.complete);
  } else {
    core_.placement.ShowFrame(object, 1);
  }
}

// The name must be among the record's animations, as Playing() looks it up with at(). The gathered
// time is left alone, because StepScene() still takes the ended delay off it.
void Animations::Play(ObjectRecord& object, AnimationRecord& record, std::string name) {
  record.current = std::move(name);
  record.index = 0;
  record.enabled = true;
  const std::vector<int>& frames = record.Playing().frames;
  core_.placement.ShowFrame(object, frames.empty() ? 1 : frames.front());
}

}  // namespace nerth

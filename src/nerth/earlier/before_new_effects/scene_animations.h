#pragma once

#include <string_view>

#include "nerth/common/animations.h"

namespace nerth::earlier::before_new_effects {

// Steps the current scene's animations and no others, so an effect copy keeps its first frame.
class SceneAnimations : public Animations {
 public:
  using Animations::Animations;

  void Set(std::string_view id, std::string_view name);
  void onAnimation(double milliseconds) { StepScene(core_.scenes.current, milliseconds); }

 private:
  void Finish(ObjectRecord& object, AnimationRecord& record) override;
};

}  // namespace nerth::earlier::before_new_effects

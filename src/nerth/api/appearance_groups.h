#pragma once

#include <optional>
#include <string_view>

#include "nerth/api/framework_state.h"

namespace nerth {

// The opacity of objects, lines and texts, from 0 to 1.
class AlphaGroup {
 public:
  explicit AlphaGroup(FrameworkState& state) : state_(state) {}

  std::optional<double> Get(std::string_view id) const;
  // With `keep`, an object has this opacity again at each entry of its scene.
  void Set(std::string_view id, double alpha, bool keep = false);
  // Not for texts.
  void Reset(std::string_view id);

 private:
  FrameworkState& state_;
};

class ScaleGroup {
 public:
  explicit ScaleGroup(FrameworkState& state) : state_(state) {}

  std::optional<Size> Get(std::string_view id) const {
    return state_.core.ReadObject(id, &ObjectRecord::scale);
  }
  // Rebuilds the object's body, which ends its contacts.
  void Set(std::string_view id, Size scale);
  void Set(std::string_view id, double scale) { Set(id, {scale, scale}); }

 private:
  FrameworkState& state_;
};

class AnimationGroup {
 public:
  explicit AnimationGroup(Animations& animations) : animations_(animations) {}

  void New(std::string_view id, const AnimationDefinitions& definitions, bool isEffect = false) {
    animations_.Define(id, definitions, isEffect);
  }
  void Set(std::string_view id, std::string_view name) { animations_.Set(id, name); }

 private:
  Animations& animations_;
};

class EffectGroup {
 public:
  explicit EffectGroup(FrameworkState& state) : state_(state) {}

  // Plays an idle copy of a configured effect once. With all copies busy, nothing happens.
  void Create(std::string_view name, Point position = kHidePos);

 private:
  FrameworkState& state_;
};

}  // namespace nerth

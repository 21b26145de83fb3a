#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/earlier/plain_bodies.h"
#include "nerth/common/earlier/plain_objects.h"
#include "nerth/earlier/before_new_effects/framework_state.h"

namespace nerth::earlier::before_new_effects {

using PhysicsDefinition = PlainPhysicsDefinition;

struct ObjectDefinition {
  std::string id;
  std::string image;
  Ids frame;  // The images of frames 2, 3 and so on.
  Point position = kHidePos;
  AnimationDefinitions animation;
  Fields info;
  bool touch = false;
  std::optional<PhysicsDefinition> physics;
  Flip flip = Flip::kNone;
  double rotate = 0;
  bool top = false;  // Starts at the hide position, whatever `position` says.
  std::string scene;
  bool isEffect = false;
};

class ObjectGroup : public PlainObjects, public BodyOperations {
 public:
  explicit ObjectGroup(FrameworkState& state)
      : PlainObjects(state), BodyOperations(state.core, state.contacts), state_(state) {}

  // Only while a scene's `Loading` runs.
  void New(const ObjectDefinition& definition);
  void SetPhysics(std::string_view id, const PhysicsDefinition& definition);

  using PlainObjects::IsHided;
  using PlainObjects::ToFront;

  void NewAnimation(std::string_view id, const AnimationDefinitions& definitions,
                    bool isEffect = false) {
    state_.animations.Define(id, definitions, isEffect);
  }
  void SetAnimation(std::string_view id, std::string_view name) { state_.animations.Set(id, name); }

  // What is left of the animation by timers. No object can be given one, so they find nothing.
  static bool IsAnimated(std::string_view /*id*/) { return false; }
  static void SetAnimationOld(std::string_view /*id*/, std::string_view /*name*/,
                              const Value& /*ignored*/ = {}, bool /*hold*/ = false) {}
  static void EnableAnimation(std::string_view /*id*/, double /*delay*/) {}

 private:
  FrameworkState& state_;
};

}  // namespace nerth::earlier::before_new_effects

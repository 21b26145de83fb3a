#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/earlier/plain_bodies.h"
#include "nerth/common/earlier/timed_objects.h"
#include "nerth/earlier/before_new_animation/framework_state.h"

namespace nerth::earlier::before_new_animation {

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
  bool top = false;  // Drawn above all that was made before it. `New` clears the key.
  std::string scene;
};

class ObjectGroup : public TimedObjects, public BodyOperations {
 public:
  explicit ObjectGroup(FrameworkState& state)
      : TimedObjects(state, state.animations),
        BodyOperations(state.core, state.contacts),
        bodies_(state.bodies) {}

  // Only while a scene's `Loading` runs.
  void New(ObjectDefinition& definition);
  void New(ObjectDefinition&& definition) { New(definition); }
  void SetPhysics(std::string_view id, const PhysicsDefinition& definition);

 private:
  Bodies& bodies_;
};

}  // namespace nerth::earlier::before_new_animation

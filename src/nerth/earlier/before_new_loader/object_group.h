#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/earlier/operations.h"
#include "nerth/earlier/before_new_loader/framework_state.h"

namespace nerth::earlier::before_new_loader {

struct ObjectDefinition {
  std::string id;
  std::string image;
  Ids frame;   // The images of frames 2, 3 and so on.
  Ids frames;  // The same, where `frame` is empty.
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

class ObjectGroup : public ObjectValues, public BodyOperations {
 public:
  explicit ObjectGroup(FrameworkState& state)
      : ObjectValues(state, state.factory),
        BodyOperations(state.core, state.contacts),
        state_(state) {}

  // Only while a scene's `Loading` runs. A missing `scene` is filled in.
  void New(ObjectDefinition& definition);
  void New(ObjectDefinition&& definition) { New(definition); }
  // Tells each step on the console, even where the log is silent.
  void Remove(std::string_view id);
  void SetPhysics(std::string_view id, const PhysicsDefinition& definition);

  // The object's own record, good for the whole run, or null.
  Point* GetOriginalPosition(std::string_view id);
  using ObjectValues::IsHided;
  using ObjectValues::ToFront;
  // Nothing marks an object as animated.
  static bool IsAnimated(std::string_view /*id*/) { return false; }

 private:
  FrameworkState& state_;
  // A removed button's caption stays on screen, and a caller may still hold a creation position.
  std::vector<Objects::node_type> removed_;
};

}  // namespace nerth::earlier::before_new_loader

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/earlier/timed_objects.h"
#include "nerth/earlier/before_new_collider/framework_state.h"

namespace nerth::earlier::before_new_collider {

struct ObjectDefinition {
  std::string id;
  std::string image;
  Ids frame;  // The images of frames 2, 3 and so on.
  Point position = kHidePos;
  AnimationDefinitions animation;
  Fields info;
  bool touch = false;
  std::optional<std::string> collider;  // "trigger", or anything else for a solid.
  Flip flip = Flip::kNone;
  double rotate = 0;
  bool top = false;  // Drawn above all that was made before it. `New` clears the key.
  std::string scene;
};

class ObjectGroup : public TimedObjects {
 public:
  explicit ObjectGroup(FrameworkState& state)
      : TimedObjects(state, state.animations), collider_(state.collider) {}

  // Only while a scene's `Loading` runs.
  void New(ObjectDefinition& definition);
  void New(ObjectDefinition&& definition) { New(definition); }
  void SetCollider(std::string_view id, std::string_view kind = {});

  // A move may call the scene's `Collider`, and may be refused.
  void SetPosition(std::string_view id, SharedPoint position, bool relative = false,
                   bool skipTest = false);
  void SetPositionForAll(Point position, bool relative, const Ids& leaveOut = {},
                         bool skipTest = false);

 private:
  void MakeWhole(ObjectDefinition& definition, const std::string& id, Point position);

  BoxCollider& collider_;
};

}  // namespace nerth::earlier::before_new_collider

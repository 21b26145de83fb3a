#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/api/object_group.h"

namespace nerth {

// Templates, and the copies that a scene makes of them while it plays. The copies are named
// "<id>#P<n>", counted from 1 on each visit, and go when the scene is left.
class PrefabGroup {
 public:
  PrefabGroup(FrameworkState& state, ObjectGroup& objects) : state_(state), objects_(objects) {}

  // Only while a scene's `Loading` runs.
  void New(const ObjectDefinition& definition);
  // Gives the copy's id.
  std::optional<std::string> Spawn(std::string_view id,
                                   std::optional<Point> position = std::nullopt);
  // The template's id for a copy, and nothing for anything else, so that a result means a copy.
  std::optional<std::string> Get(std::string_view id) const;

 private:
  friend class SceneSwitch;

  struct Template {
    ObjectDefinition prefab;
    int last = 0;
  };

  void RemoveCopies(std::string_view id);

  FrameworkState& state_;
  ObjectGroup& objects_;
  IdMap<Template> templates_;
};

}  // namespace nerth

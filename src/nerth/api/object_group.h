#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/api/object_definition.h"
#include "nerth/api/placeholder_factory.h"
#include "nerth/common/object_operations.h"

namespace nerth {

class ObjectGroup : public ObjectOperations, public BodyOperations {
 public:
  ObjectGroup(FrameworkState& state, PlaceholderFactory& factory)
      : ObjectOperations(state, factory),
        BodyOperations(state.core, state.contacts),
        state_(state),
        factory_(factory) {}

  // Only while a scene's `Loading` runs.
  void New(const ObjectDefinition& definition);
  void NewImage(const std::string& scene, const std::string& id, std::string_view image,
                std::optional<Point> position = std::nullopt, Size scale = {1, 1},
                std::string_view bypass = {});
  void Remove(std::string_view id);

  // The loaded pictures wait off screen until the object is next positioned.
  void Cache(std::string_view id);
  void Uncache(std::string_view id);

  // Also for a line, a text or a bar.
  void ToFront(std::string_view id);
  void SetPhysics(std::string_view id, const PhysicsDefinition& definition);

  using ObjectOperations::IsHided;
  std::optional<bool> IsTouched(std::string_view id) const;
  bool IsAnimated(std::string_view id) const { return state_.animations.IsDefined(id); }

 private:
  FrameworkState& state_;
  PlaceholderFactory& factory_;
};

}  // namespace nerth

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/api/object_definition.h"
#include "nerth/api/placeholder_factory.h"

namespace nerth {

// Given an id that names nothing, an operation does nothing and a query gives nothing.
class ObjectGroup {
 public:
  ObjectGroup(FrameworkState& state, PlaceholderFactory& factory)
      : state_(state), core_(state.core), factory_(factory) {}

  // Only while a scene's `Loading` runs.
  void New(const ObjectDefinition& definition);
  void NewImage(const std::string& scene, const std::string& id, std::string_view image,
                std::optional<Point> position = std::nullopt, Size scale = {1, 1},
                std::string_view bypass = {});
  void AddFrame(std::string_view id, std::string_view image) { factory_.AddFrame(id, image); }
  std::optional<int> NextAddFrame(std::string_view id) const;
  void Remove(std::string_view id);

  // The loaded pictures wait off screen until the object is next positioned.
  void Cache(std::string_view id);
  void Uncache(std::string_view id);

  // `Show` goes back to the creation position.
  void Show(std::string_view id) { core_.Show(id); }
  void Hide(std::string_view id) { core_.Hide(id); }
  // Also for a line, a text or a bar.
  void ToFront(std::string_view id);
  void FlipImage(std::string_view id, Flip direction);

  void SetTouch(std::string_view id) { state_.objectTouches.SetTouch(id); }
  std::optional<bool> IsTouched(std::string_view id) const;

  std::optional<std::string> GetImage(std::string_view id) const;
  std::optional<std::string> GetScene(std::string_view id) const;
  std::optional<Size> GetSize(std::string_view id) const;
  std::optional<Point> GetOriginalPosition(std::string_view id) const;
  std::optional<bool> IsHided(std::string_view id) const;
  std::optional<bool> IsOnScreen(std::string_view id) const;
  bool IsAnimated(std::string_view id) const { return state_.animations.IsDefined(id); }

  void SetPhysics(std::string_view id, const PhysicsDefinition& definition);
  std::optional<Point> GetPhysicsPosition(std::string_view id) const;
  std::optional<double> GetPhysicsRotation(std::string_view id) const;
  void SetPhysicsRotation(std::string_view id, double angle);
  bool IsColliding(std::string_view id) const { return state_.contacts.IsColliding(id); }
  bool IsColliding(std::string_view id, std::string_view other) const {
    return state_.contacts.IsColliding(id, other);
  }

 private:
  void Furnish(ObjectRecord& object, const ObjectDefinition& definition);
  engine::Body* BodyOf(std::string_view id) const;

  FrameworkState& state_;
  Core& core_;
  PlaceholderFactory& factory_;
};

}  // namespace nerth

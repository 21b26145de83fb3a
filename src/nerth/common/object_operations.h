#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/contacts.h"
#include "nerth/common/module_state.h"
#include "nerth/common/object_factory.h"

namespace nerth {

// What the `Object` group of every module can do. Given an id that names nothing, an operation does
// nothing and a query gives nothing.
class ObjectOperations {
 public:
  ObjectOperations(ModuleState& state, ObjectFactory& factory)
      : core_(state.core), factory_(factory), touches_(state.objectTouches) {}

  // Only while a scene's `Loading` runs.
  void NewImage(const std::string& scene, const std::string& id, std::string_view image,
                std::optional<Point> position = std::nullopt, Size scale = {1, 1});
  void AddFrame(std::string_view id, std::string_view image) { factory_.AddFrame(id, image); }
  std::optional<int> NextAddFrame(std::string_view id) const;

  // `Show` goes back to the creation position.
  void Show(std::string_view id) { core_.Show(id); }
  void Hide(std::string_view id) { core_.Hide(id); }
  void FlipImage(std::string_view id, Flip direction);
  void SetTouch(std::string_view id) { touches_.SetTouch(id); }

  std::optional<std::string> GetImage(std::string_view id) const;
  std::optional<std::string> GetScene(std::string_view id) const;
  std::optional<Size> GetSize(std::string_view id) const;
  std::optional<Point> GetOriginalPosition(std::string_view id) const;
  std::optional<bool> IsOnScreen(std::string_view id) const;

 protected:
  // For the modules that make it public.
  std::optional<bool> IsHided(std::string_view id) const;

  // `NewImage`, at any time.
  void MakeImage(const std::string& scene, const std::string& id, std::string_view image,
                 std::optional<Point> position, Size scale);
  // The first steps of `New`: the object with all its frames. False, with a log line, if an object
  // has the id already.
  bool MakeObject(const std::string& scene, const std::string& id, std::string_view image,
                  Point position, const Ids& frames);

  // Applies the keys that the definitions of all modules have.
  void Furnish(std::string_view id, const auto& definition) {
    core_.WithObject(id, [&](ObjectRecord& object) {
      object.info = definition.info;
      if (definition.touch) SetTouch(id);
      object.FlipFrames(definition.flip);
      core_.placement.Turn(object, definition.rotate);
    });
  }

  Core& core_;

 private:
  ObjectFactory& factory_;
  ObjectTouches& touches_;
};

// What an `Object` group can ask of bodies.
class BodyOperations {
 public:
  BodyOperations(Core& core, const Contacts& contacts)
      : objects_(core.objects), log_(core.log), contacts_(contacts) {}

  std::optional<Point> GetPhysicsPosition(std::string_view id) const;
  std::optional<double> GetPhysicsRotation(std::string_view id) const;
  void SetPhysicsRotation(std::string_view id, double angle);
  bool IsColliding(std::string_view id) const { return contacts_.IsColliding(id); }
  bool IsColliding(std::string_view id, std::string_view other) const {
    return contacts_.IsColliding(id, other);
  }

 private:
  const ObjectRecord* BodiedObject(std::string_view id) const;

  const Objects& objects_;
  Log& log_;
  const Contacts& contacts_;
};

}  // namespace nerth

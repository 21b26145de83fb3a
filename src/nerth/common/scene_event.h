#pragma once

#include <stdexcept>
#include <string_view>

#include "nerth/common/types.h"
#include "nerth/common/variables.h"

namespace nerth {

// `kNone`, like an empty id, is what a callback gets from its start-up probe.
enum class ContactPhase { kNone, kStart, kStay, kFinish };
enum class MovementPhase { kNone, kStart, kMoving, kFinish };

class UndefinedCallback : public std::logic_error {
 public:
  UndefinedCallback() : std::logic_error("the scene does not define this callback") {}
};

// The callbacks that every module knows; each module's `SceneEvent` adds its own. A scene overrides
// those that it has, and the others throw. The framework owns the scene, and the texts that it
// passes in stay good for the length of the call.
class BasicScene {
 public:
  BasicScene() = default;
  BasicScene(const BasicScene&) = delete;
  BasicScene& operator=(const BasicScene&) = delete;
  virtual ~BasicScene() = default;

  virtual void Loading() { throw UndefinedCallback(); }
  virtual void Initialize() { throw UndefinedCallback(); }
  virtual void Start() { throw UndefinedCallback(); }

  // The id is empty when no touchable object of the scene was touched.
  virtual void Touch(Point /*position*/, std::string_view /*id*/) { throw UndefinedCallback(); }
  virtual void Button(std::string_view /*id*/, bool /*locked*/) { throw UndefinedCallback(); }
  virtual void Accelerate(Point /*tilt*/) { throw UndefinedCallback(); }
  virtual void Shake() { throw UndefinedCallback(); }

  // A scene binds here the variables that a request's parameters may set.
  Variables variables;
};

// A scene of a module that has a physics world.
class PhysicsScene : public BasicScene {
 public:
  virtual void Loop(double /*milliseconds*/) { throw UndefinedCallback(); }
  virtual void Collider(std::string_view /*name*/, std::string_view /*other*/, ContactPhase) {
    throw UndefinedCallback();
  }
};

// A scene that can also follow the finger.
class MovementScene : public PhysicsScene {
 public:
  virtual void Movement(Point /*position*/, MovementPhase) { throw UndefinedCallback(); }
};

}  // namespace nerth

#pragma once

#include <stdexcept>
#include <string_view>

#include "nerth/common/types.h"
#include "nerth/common/variables.h"

namespace nerth {

// `kNone`, like an empty id, is what a callback gets from its start-up probe.
enum class ContactPhase { kNone, kStart, kStay, kFinish };
enum class MovementPhase { kNone, kStart, kMoving, kFinish };
enum class SystemEvent { kNone, kStart, kExit, kSuspend, kResume };
enum class PauseState { kNone, kPaused, kUnpaused };

class UndefinedCallback : public std::logic_error {
 public:
  UndefinedCallback() : std::logic_error("the scene does not define this callback") {}
};

// A scene overrides the callbacks that it has; the others throw. Start-up calls each event callback
// once with dummy arguments, and never dispatches one that threw then. The framework owns the
// scene, and the texts that it passes in stay good for the length of the call.
class SceneEvent {
 public:
  SceneEvent() = default;
  SceneEvent(const SceneEvent&) = delete;
  SceneEvent& operator=(const SceneEvent&) = delete;
  virtual ~SceneEvent() = default;

  virtual void Loading() { throw UndefinedCallback(); }
  virtual void Initialize() { throw UndefinedCallback(); }
  virtual void Cache() { throw UndefinedCallback(); }
  virtual void Start() { throw UndefinedCallback(); }

  virtual void Loop(double /*milliseconds*/) { throw UndefinedCallback(); }
  // The id is empty when no touchable object of the scene was touched.
  virtual void Touch(Point /*position*/, std::string_view /*id*/) { throw UndefinedCallback(); }
  virtual void Movement(Point /*position*/, MovementPhase) { throw UndefinedCallback(); }
  virtual void Button(std::string_view /*id*/, bool /*locked*/) { throw UndefinedCallback(); }
  virtual void Collider(std::string_view /*name*/, std::string_view /*other*/, ContactPhase) {
    throw UndefinedCallback();
  }
  virtual void Accelerate(Point /*tilt*/) { throw UndefinedCallback(); }
  virtual void Shake() { throw UndefinedCallback(); }
  virtual void System(SystemEvent) { throw UndefinedCallback(); }
  virtual void KeyPress(std::string_view /*key*/) { throw UndefinedCallback(); }
  virtual void MemoryWarning() { throw UndefinedCallback(); }
  virtual void Pause(PauseState) { throw UndefinedCallback(); }

  // A scene binds here the variables that a request's parameters may set.
  Variables variables;
};

}  // namespace nerth

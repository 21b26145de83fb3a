#pragma once

#include <string_view>

#include "nerth/common/scene_event.h"

namespace nerth {

// `kNone` is what a callback gets from its start-up probe.
enum class SystemEvent { kNone, kStart, kExit, kSuspend, kResume };
enum class PauseState { kNone, kPaused, kUnpaused };

// What a scene derives from. Start-up calls each event callback once with dummy arguments, and
// never dispatches one that threw then.
class SceneEvent : public MovementScene {
 public:
  virtual void Cache() { throw UndefinedCallback(); }
  virtual void System(SystemEvent) { throw UndefinedCallback(); }
  virtual void KeyPress(std::string_view /*key*/) { throw UndefinedCallback(); }
  virtual void MemoryWarning() { throw UndefinedCallback(); }
  virtual void Pause(PauseState) { throw UndefinedCallback(); }
};

}  // namespace nerth

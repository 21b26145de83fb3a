#pragma once

#include "nerth/api/framework_state.h"
#include "nerth/common/listener_set.h"

namespace nerth {

class NerthAPI;

// Turns the engine's events into the current scene's callbacks and the framework's own steps.
class Listeners : private ListenerSet {
 public:
  Listeners(NerthAPI& nerth, FrameworkState& state);

 private:
  void ListenToDevice();

  void onSystem(engine::ApplicationEvent event);
  void onTimer();
  void onCollider(const engine::Contact& contact);
  void onKeyPress(const engine::Key& key);
  void onMemoryWarning();

  NerthAPI& nerth_;
  FrameworkState& state_;
  Core& core_;
};

}  // namespace nerth

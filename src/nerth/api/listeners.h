#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "nerth/api/framework_state.h"

namespace nerth {

class NerthAPI;

// Turns the engine's events into the current scene's callbacks and the framework's own steps. The
// order in which the listeners are registered is the order of the work in a frame.
class Listeners {
 public:
  Listeners(NerthAPI& nerth, FrameworkState& state);

 private:
  void ListenToFrames();
  void ListenToDevice();
  void Keep(engine::Subscription listener, std::string_view system, std::string_view ending);

  void onSystem(engine::ApplicationEvent event);
  void onTouch(const engine::Touch& touch);
  void onLoop();
  void onCollision();
  void onTimer();
  void onCollider(const engine::Contact& contact);
  void onKeyPress(const engine::Key& key);
  void onMemoryWarning();

  NerthAPI& nerth_;
  FrameworkState& state_;
  Core& core_;
  std::vector<engine::Subscription> listeners_;
};

}  // namespace nerth

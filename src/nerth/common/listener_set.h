#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "nerth/common/module_state.h"

namespace nerth {

// Holds a module's engine listeners, and logs each as it is registered. The order of registering is
// the order of the work in a frame. It must be destroyed before the state.
class ListenerSet {
 public:
  explicit ListenerSet(ModuleState& state) : state_(state), core_(state.core) {}

  void ListenToTouches();
  void ListenToTouchesAndMovement();
  // Calls `Loop` with the frame's milliseconds.
  void ListenToLoop(const FrameDelay& delay);
  void ListenToFrames(std::string_view system, Action step);
  void ListenToButtons();
  void ListenToContacts(std::function<void(const engine::Contact&)> onCollider);
  void Keep(engine::Subscription listener, std::string_view system, std::string_view ending);

 private:
  ModuleState& state_;
  Core& core_;
  std::vector<engine::Subscription> listeners_;
};

// Calls the current scene's `Loop` with the frame's milliseconds.
void SendLoop(Dispatcher& dispatcher, const FrameDelay& delay);

}  // namespace nerth

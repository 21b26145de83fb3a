#pragma once

#include <memory>
#include <vector>

#include "nerth/common/core.h"

namespace nerth {

// The source of `Accelerate` and `Shake`: the accelerometer on a device, and in the simulator a
// knob that can be dragged and eases back to the centre.
class Tilt {
 public:
  explicit Tilt(Core& core) : core_(core) {}

  // Registers the listeners, with their log lines.
  void Listen(double readingsPerSecond);

  void RaiseKnob();
  // Parks the knob unless the scene has a use for it.
  void ParkKnobFor(std::string_view scene);

 private:
  void ListenToKnob();
  void onAccelerometer(const engine::Acceleration& reading);
  void onAccelerateKnobTouch(const engine::Touch& touch);
  void onAccelerateDrag(const engine::Touch& touch);
  void onAccelerateSimulation();
  void Send(Point tilt);

  Core& core_;
  std::unique_ptr<engine::Node> knob_;
  bool dragging_ = false;
  std::vector<engine::Subscription> listeners_;
};

}  // namespace nerth

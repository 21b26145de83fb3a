#pragma once

#include <functional>

#include "engine/display.h"
#include "engine/signal.h"

namespace engine {

// Changes spread evenly over a time. They advance at the start of each frame.
class Tweens {
 public:
  // `step` gets the progress, from 0 to exactly 1; `done` follows the last step.
  Subscription Start(double milliseconds, std::function<void(double)> step,
                     std::function<void()> done = {});

  // The fade belongs to the node: it replaces the node's last one and ends with the node.
  void Fade(Node& node, double alpha, double milliseconds);
};

}  // namespace engine

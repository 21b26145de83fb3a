#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace engine {

// Changes spread evenly over a time. They advance at the start of each frame.
class Tweens {
 public:
  Tweens(Console& console, const Clock& clock) : console_(console), clock_(clock) {}

  // `step` gets the progress, from 0 to exactly 1; `done` follows the last step.
  Subscription Start(double milliseconds, std::function<void(double)> step,
                     std::function<void()> done = {});

  // The fade belongs to the node: it replaces the node's last one and ends with the node.
  void Fade(Node& node, double alpha, double milliseconds);

 private:
  friend class Engine;
  struct Tween;

  void Advance();
  void Advance(Tween& tween);

  Console& console_;
  const Clock& clock_;
  std::vector<std::weak_ptr<Tween>> tweens_;
};

}  // namespace engine

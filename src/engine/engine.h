#pragma once

#include <string_view>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/display.h"
#include "engine/documents.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/signal.h"
#include "engine/tweens.h"

namespace engine {

// The content area of a device held upright, and the frame rate.
struct ContentSettings {
  int width;
  int height;
  std::string_view scale;
  int fps;
};

// Everything that a game stands on. It outlives every node, body and sound made from it.
// A frame is: tweens, `onFrame`, the physics step with its contacts, drawing.
class Engine {
 public:
  // Readings a second.
  void SetAccelerometerRate(double rate);
  // Ends the main loop after the current event.
  void Exit(int status);

  Console& console;
  Device& device;
  Services services;
  Documents documents;
  Random random;
  Clock clock;
  Display display;
  Tweens tweens;
  Physics physics;
  Audio audio;

  Signal<double> onFrame;        // With the frame's time.
  Signal<const Touch&> onTouch;  // After the nodes under the touch, front-most first.
  Signal<const Acceleration&> onAccelerometer;
  Signal<ApplicationEvent> onApplication;
  Signal<const Key&> onKey;
  Signal<> onMemoryWarning;
};

}  // namespace engine

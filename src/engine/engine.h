#pragma once

#include <optional>

#include "engine/audio.h"
#include "engine/cadence.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/display.h"
#include "engine/documents.h"
#include "engine/options.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/signal.h"
#include "engine/speaker.h"
#include "engine/tweens.h"
#include "engine/typesetter.h"

namespace engine {

// What an engine borrows from its runner.
struct Platform {
  Console& console;
  Device& device;
  Typesetter& typesetter;
  Services services;
  Speaker* speaker;  // Null where there is no sound.
};

// Everything that a game stands on. It outlives every node, body and sound made from it.
// A frame is: tweens, `onFrame`, the physics step with its contacts, drawing.
class Engine {
 public:
  Engine(const EngineOptions& options, const Platform& platform);

  // Readings a second, from 1 to 100.
  void SetAccelerometerRate(double rate);
  // Ends the main loop after the current event. The first status holds.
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

  Signal<double> onFrame{console};        // With the frame's time.
  Signal<const Touch&> onTouch{console};  // After the nodes under the touch, front-most first.
  Signal<const Acceleration&> onAccelerometer{console};
  Signal<ApplicationEvent> onApplication{console};
  Signal<const Key&> onKey{console};
  Signal<> onMemoryWarning{console};

 private:
  friend class Runner;

  void RunFrame();
  void DeliverTouch(const Touch& touch);

  double frameSeconds_;
  Cadence frames_;
  Cadence readings_;
  std::optional<int> exitStatus_;
};

}  // namespace engine

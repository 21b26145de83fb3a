#pragma once

#include <optional>

#include "engine/device.h"
#include "engine/sdl/handles.h"

namespace engine {

// The machine's own accelerometer.
class MotionSensor {
 public:
  MotionSensor();

  // Nothing where there is none.
  std::optional<Acceleration> Read();

 private:
  std::optional<Subsystem> subsystem_;
  Handle<SDL_Sensor, SDL_SensorClose> sensor_;
  bool shaking_ = false;
};

// Whatever can vibrate, looked for when it is first needed.
class Vibrator {
 public:
  void Vibrate();

 private:
  std::optional<Subsystem> subsystem_;
  Handle<SDL_Haptic, SDL_HapticClose> haptic_;
};

}  // namespace engine

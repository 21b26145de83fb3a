#include "engine/sdl/hardware.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// In g. A shake is reported once, and again only after the device has calmed down.
constexpr double kShakeForce = 2.3;
constexpr double kCalmForce = 1.3;

constexpr float kVibrationStrength = 0.75F;
constexpr Uint32 kVibrationMilliseconds = 300;

}  // namespace

MotionSensor::MotionSensor() : subsystem_(SDL_INIT_SENSOR) {
  for (int index = 0; index < SDL_NumSensors() && !sensor_; ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(index));
  }
  // While the subsystem runs, SDL wakes up to poll it.
  if (!sensor_) subsystem_.reset();
}

std::optional<Acceleration> MotionSensor::Read() {
  std::array<float, 3> push{};
  if (!sensor_ || SDL_SensorGetData(sensor_.get(), push.data(), push.size()) != 0) {
    return std::nullopt;
  }
  const double force = std::hypot(push[0], push[1], push[2]) / SDL_STANDARD_GRAVITY;
  const bool wasShaking = shaking_;
  shaking_ = force > (wasShaking ? kCalmForce : kShakeForce);
  // The sensor feels the push against gravity, with y up the screen.
  return Acceleration{Vec2(push[0], -push[1]) / SDL_STANDARD_GRAVITY, shaking_ && !wasShaking};
}

void Vibrator::Vibrate() {
  if (!subsystem_) {
    subsystem_.emplace(SDL_INIT_HAPTIC);
    if (SDL_NumHaptics() > 0) haptic_.reset(SDL_HapticOpen(0));
    if (haptic_ && SDL_HapticRumbleInit(haptic_.get()) != 0) haptic_.reset();
  }
  if (haptic_) SDL_HapticRumblePlay(haptic_.get(), kVibrationStrength, kVibrationMilliseconds);
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

enum class DeviceProfile { kAndroid, kKindleFire, kIPhone, kIPad };

// What the engine reports itself to run on. The simulator's platform name is "Mac OS X".
struct DeviceInfo {
  std::string environment;   // "device" or "simulator".
  std::string platformName;  // "Android" or "iPhone OS" on a device.
  std::string model;         // "Android", "Kindle Fire", "iPhone" or "iPad".
};

enum class ApplicationEvent { kStart, kExit, kSuspend, kResume };

// In the axes of the device held upright, whatever the orientation of the game.
struct Acceleration {
  Vec2 gravity;
  bool isShake = false;
};

struct Key {
  std::string name;
  bool down;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual DeviceInfo Info() const = 0;
  virtual void Vibrate() = 0;
  // Returns at once; nobody hears of the box being closed.
  virtual void ShowAlert(std::string_view title, std::string_view message,
                         std::string_view button) = 0;
  // Milliseconds of processor time that the program has used.
  virtual double ProcessorTime() const = 0;
  // The local time of day in the form "%X".
  virtual std::string TimeOfDay() const = 0;
};

}  // namespace engine

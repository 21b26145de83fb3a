#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

struct EngineOptions {
  ContentSettings content{320, 480, "letterBox", 30};
  bool landscape = true;
  DeviceProfile device = DeviceProfile::kAndroid;
  bool simulator = false;
  std::filesystem::path assets;
  std::filesystem::path documents;
  std::uint64_t seed = 1;
};

// An engine on a virtual clock, with no display and no sound device. Time passes only on request.
class Headless {
 public:
  explicit Headless(const EngineOptions& options);

  Engine& GetEngine();

  // Runs frames, and the timers and accelerometer readings that come before each.
  void RunFrames(int count);
  // Runs whatever falls due in that time.
  void RunFor(double milliseconds);
  // Stops right after the timer or frame that makes `done` true. False if time ran out first.
  bool RunUntil(const std::function<bool()>& done, double limitMilliseconds);

  void SendTouch(TouchPhase phase, Vec2 position);
  void Tap(Vec2 position);
  // Holds the device so that a game which turns the reading into its own orientation gets `tilt`.
  void Tilt(Vec2 tilt);
  void SendApplicationEvent(ApplicationEvent event);
  // Draws the screen at twice the content size.
  void SaveScreenshot(const std::filesystem::path& file);
};

}  // namespace engine

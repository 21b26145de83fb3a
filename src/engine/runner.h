#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/local_device.h"
#include "engine/options.h"

namespace engine {

class Fonts;

// The tilt at which a player holds the device when steering nowhere.
inline constexpr Vec2 kLevelTilt{0, -0.5};

// Owns an engine and is its main loop. A script drives a `Headless` and a `Window` alike through
// it. No listener or timer may call its `Run` functions, and none of them runs anything after exit.
class Runner {
 public:
  virtual ~Runner();

  virtual Engine& GetEngine() = 0;

  // Runs frames, and the timers and accelerometer readings that come before each.
  void RunFrames(int count);
  // Runs whatever falls due in that time.
  void RunFor(double milliseconds);
  // Stops right after the timer or frame that makes `done` true. False if time ran out first.
  bool RunUntil(const std::function<bool()>& done, double limitMilliseconds);
  // Nothing until the game has ended.
  std::optional<int> ExitStatus() { return GetEngine().exitStatus_; }

  void SendTouch(TouchPhase phase, Vec2 position);
  void Tap(Vec2 position);
  // Holds the device so that a game which turns the reading into its own orientation gets `tilt`.
  void Tilt(Vec2 tilt) { tilt_ = tilt; }
  // Marks the next accelerometer reading as a shake.
  void Shake() { shaken_ = true; }
  void SendKey(const Key& key);
  void SendMemoryWarning();
  void SendApplicationEvent(ApplicationEvent event);

  // Draws the screen at twice the content size. Throws a FileError if it cannot be written.
  void SaveScreenshot(const std::filesystem::path& file);
  // All so far, oldest first.
  const std::vector<Alert>& Alerts() const { return device_.alerts; }
  int Vibrations() const { return device_.vibrations; }

 protected:
  explicit Runner(const EngineOptions& options);

  Platform MakePlatform(Console& console, const Services& services, Speaker* speaker);
  Fonts& GetFonts() { return *fonts_; }
  void AdvanceClock(double time);

 private:
  // Advances the clock to that time: less far if input comes first, and further after a stall.
  virtual void WaitUntil(double time) = 0;
  // What the accelerometer reads, in the game's orientation.
  virtual Acceleration ReadMotion(Acceleration scripted) { return scripted; }
  virtual void ShowFrame() {}

  // Waits for the next thing due by `limit`, and runs it. False once nothing is left before then.
  bool Step(double limit);
  void SendReading();

  Box screen_;
  bool landscape_;
  bool hasAccelerometer_;
  LocalDevice device_;
  std::unique_ptr<Fonts> fonts_;
  Vec2 tilt_ = kLevelTilt;
  bool shaken_ = false;
  bool started_ = false;
  long frameCount_ = 0;
};

}  // namespace engine

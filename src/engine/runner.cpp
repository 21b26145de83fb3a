/*
 * Runs the engine one due thing at a time: a step picks the earliest of timer, accelerometer
 * reading and frame, waits for its time and runs it. The run functions repeat such steps until a
 * condition, a time limit or the game's exit stops them. Input goes straight to the engine's
 * listeners instead.
 */
#include "engine/runner.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/sdl/fonts.h"
#include "engine/sdl/offscreen.h"

namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

Runner::Runner(const EngineOptions& options)
    : screen_(ScreenOf(options)),
      landscape_(options.landscape),
      hasAccelerometer_(!options.simulator),
      device_(InfoOf(options)),
      fonts_(std::make_unique<Fonts>(options.assets / "Fonts")) {}

Runner::~Runner() = default;

Platform Runner::MakePlatform(Console& console, const Services& services, Speaker* speaker) {
  return {console, device_, *fonts_, services, speaker};
}

// Time never runs backwards: with the clock at 120, a call with 100 leaves it at 120.
void Runner::AdvanceClock(double time) {
  double& now = GetEngine().clock.now_;
  now = std::max(now, time);
}

void Runner::RunFrames(int count) {
  const long last = frameCount_ + count;
  RunUntil([&] { return frameCount_ >= last; }, kNever);
}

void Runner::RunFor(double milliseconds) {
  RunUntil([] { return false; }, milliseconds);
}

bool Runner::RunUntil(const std::function<bool()>& done, double limitMilliseconds) {
  if (!std::exchange(started_, true)) SendApplicationEvent(ApplicationEvent::kStart);
  const double limit = GetEngine().clock.Now() + limitMilliseconds;
  // The condition is looked at before the exit status, so one met by the very step that ended the
  // game still gives true.
  while (!done()) {
    if (ExitStatus() || !Step(limit)) return false;
  }
  return true;
}

bool Runner::Step(double limit) {
  Engine& engine = GetEngine();
  Clock& clock = engine.clock;
  const double timer = clock.NextDue();
  const double reading = hasAccelerometer_ ? engine.readings_.NextDue() : kNever;
  const double due = std::min({timer, reading, engine.frames_.NextDue()});
  const bool inTime = due <= limit + kSameMoment;

  const double target = inTime ? due : limit;
  WaitUntil(target);
  // Input can cut the wait short or end the game. Nothing is run then, and true sends RunUntil
  // back to its checks.
  if (clock.Now() < target || ExitStatus()) return true;
  if (!inTime) return false;

  // On a tie the timer goes first, then the reading, then the frame, one to a step, so a frame
  // sees both done.
  if (timer <= due + kSameMoment) {
    clock.RunNext();
  } else if (reading <= due + kSameMoment) {
    SendReading();
  } else {
    ++frameCount_;
    engine.RunFrame();
    ShowFrame();
  }
  return true;
}

void Runner::SendReading() {
  Engine& engine = GetEngine();
  engine.readings_.MovePast(engine.clock.Now());
  Acceleration reading = ReadMotion({tilt_, std::exchange(shaken_, false)});
  // In landscape the default tilt of (0, -0.5) goes out as (-0.5, 0).
  if (landscape_) std::swap(reading.gravity.x, reading.gravity.y);
  engine.onAccelerometer.Emit(reading);
}

void Runner::SendTouch(TouchPhase phase, Vec2 position) {
  GetEngine().DeliverTouch({phase, position});
}

void Runner::Tap(Vec2 position) {
  SendTouch(TouchPhase::kBegan, position);
  SendTouch(TouchPhase::kEnded, position);
}

void Runner::SendKey(const Key& key) { GetEngine().onKey.Emit(key); }

void Runner::SendMemoryWarning() { GetEngine().onMemoryWarning.Emit(); }

void Runner::SendApplicationEvent(ApplicationEvent event) { GetEngine().onApplication.Emit(event); }

void Runner::SaveScreenshot(const std::filesystem::path& file) {
  Offscreen shot(GetEngine(), *fonts_, screen_);
  shot.Draw();
  shot.Save(file);
}

}  // namespace engine

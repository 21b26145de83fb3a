/*
 * Runs the engine in a native SDL window. Each wait first serves the vibrations and alerts that
 * have gathered, then sleeps on SDL's event queue until the time it was given or the next event,
 * moves the game's clock and handles what came in. A stopwatch stands between the machine's time
 * and the game's, so that an open alert or a minimised window does not make the game leap ahead.
 * The parts share one structure, which the window owns and takes down before SDL itself.
 */
#include "engine/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/offline_services.h"
#include "engine/sdl/hardware.h"
#include "engine/sdl/input.h"
#include "engine/sdl/mixer.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/video.h"
#include "engine/steering.h"
#include "engine/stopwatch.h"
#include "engine/viewport.h"
#include "engine/whole_numbers.h"

namespace engine {
namespace {

// What runs less late than this counts as punctual. Otherwise every link in a chain of short timers
// would add the time that the machine takes to wake up.
constexpr double kMostLateness = 30;

double MachineTime() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse. The engine is
// given the console, the services and the mixer, so they must stay above it, and the painter,
// which is given the engine, below.
struct Window::Parts {
  Parts(Window& window, const EngineOptions& options, const WindowOptions& looks)
      : video(looks.title, NaturalSize(ScreenOf(options)), options.assets / looks.icon),
        mixer(Mixer::Open(console)),
        engine(options, window.MakePlatform(console, services.Offer(true), mixer.get())),
        painter(video.Renderer(), engine, window.GetFonts(), ScreenOf(options)),
        input(window, video, ScreenOf(options)) {}

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) painter.Invalidate();
    input.Handle(event);
  }

  StandardConsole console;
  OfflineServices services;
  Video video;
  std::unique_ptr<Mixer> mixer;
  MotionSensor sensor;
  Vibrator vibrator;
  Engine engine;
  Painter painter;
  Input input;
  Steering steering;
  Stopwatch stopwatch{MachineTime()};
  double lastReading = 0;
  std::size_t alertsShown = 0;
  int vibrationsMade = 0;
};

Window::Window(const EngineOptions& options, const WindowOptions& window)
    : Runner(options), parts_(std::make_unique<Parts>(*this, options, window)) {}

Window::~Window() {
  // Must go before SDL_Quit, since the parts hold a window and a renderer that SDL has to destroy
  // while it still runs.
  parts_.reset();
  SDL_Quit();
}

Engine& Window::GetEngine() { return parts_->engine; }

int Window::Run() {
  Tilt(kLevelTilt);
  RunFor(std::numeric_limits<double>::infinity());
  return *ExitStatus();
}

void Window::WaitUntil(double time) {
  ServeDevice();
  if (time <= GetEngine().clock.Now()) return;

  const double wait = std::max(time - parts_->stopwatch.Look(MachineTime()), 0.0);
  // Without a place to put it, the event stays in the queue for HandleEvents below.
  SDL_WaitEventTimeout(nullptr, Saturated<int>(std::ceil(wait)).value_or(0));
  const double now = parts_->stopwatch.Look(MachineTime());
  // For a time of 1000, waking at 1012 sets the clock to 1000, waking at 1045 sets it to 1045, and
  // an event at 990 sets it to 990.
  AdvanceClock(now - time < kMostLateness ? std::min(now, time) : now);

  HandleEvents();
  if (parts_->input.IsMinimised() && !ExitStatus()) SleepWhileMinimised();
}

Acceleration Window::ReadMotion(Acceleration scripted) {
  if (const std::optional<Acceleration> felt = parts_->sensor.Read()) return *felt;
  const double now = GetEngine().clock.Now();
  // Keys steer by the game's time since the last reading.
  parts_->steering.Advance(Input::SteeringKeys(), now - std::exchange(parts_->lastReading, now));
  return {scripted.gravity + parts_->steering.Tilt(), scripted.isShake};
}

void Window::ShowFrame() {
  if (parts_->painter.DrawScreen()) SDL_RenderPresent(&parts_->video.Renderer());
}

void Window::ServeDevice() {
  if (std::exchange(parts_->vibrationsMade, Vibrations()) != Vibrations()) {
    parts_->vibrator.Vibrate();
  }
  while (parts_->alertsShown < Alerts().size()) {
    // Counted before the box opens, so no alert is shown twice.
    const Alert& alert = Alerts()[parts_->alertsShown++];
    // What the alert speaks of should be on the screen behind it.
    ShowFrame();
    const AlertEnd end = parts_->video.ShowAlert(alert);
    parts_->stopwatch.SkipTo(MachineTime());
    if (end == AlertEnd::kUnseen) parts_->console.Error(alert.title + ": " + alert.message);
    // The request to quit that took the box away ends the game as it would without one.
    if (end == AlertEnd::kQuit) return HandleEvents();
  }
}

void Window::HandleEvents() {
  for (SDL_Event event; !ExitStatus() && SDL_PollEvent(&event);) parts_->Handle(event);
}

void Window::SleepWhileMinimised() {
  if (parts_->mixer) parts_->mixer->SetSuspended(true);
  SendApplicationEvent(ApplicationEvent::kSuspend);
  while (parts_->input.IsMinimised() && !ExitStatus()) {
    if (SDL_Event event; SDL_WaitEvent(&event)) parts_->Handle(event);
  }
  if (ExitStatus()) return;

  // Comes before the resume event, so that the time asleep is left out of the game's.
  parts_->stopwatch.SkipTo(MachineTime());
  if (parts_->mixer) parts_->mixer->SetSuspended(false);
  SendApplicationEvent(ApplicationEvent::kResume);
}

}  // namespace engine

/*
 * Builds the game's parts around one console and one clock, and drives them frame by frame. A
 * frame first moves its cadence past the current time, then runs tweens, frame listeners, physics
 * and audio fades in that order.
 */
#include "engine/engine.h"

#include <algorithm>
#include <csignal>

namespace engine {
namespace {

constexpr double kSlowestReadings = 1;
constexpr double kFastestReadings = 100;

}  // namespace

Engine::Engine(const EngineOptions& options, const Platform& platform)
    : console(platform.console),
      device(platform.device),
      services(platform.services),
      documents(options.documents, options.standInDocuments),
      random(options.seed),
      clock(console),
      display(console, platform.typesetter, options.assets),
      tweens(console, clock),
      physics(console),
      audio(console, clock, options.assets, platform.speaker),
      frameSeconds_(1.0 / options.content.fps),
      frames_(options.content.fps, 0),
      readings_(options.content.fps, 0) {
  // Past a limit on the size of files, a write would end the game in place of failing.
  std::signal(SIGXFSZ, SIG_IGN);
}

void Engine::SetAccelerometerRate(double rate) {
  // The new cadence starts from the current time. A rate of 0 becomes 1, and 250 becomes 100.
  readings_ = Cadence(std::clamp(rate, kSlowestReadings, kFastestReadings), clock.Now());
}

void Engine::Exit(int status) {
  if (!exitStatus_) exitStatus_ = status;
}

void Engine::RunFrame() {
  frames_.MovePast(clock.Now());
  tweens.Advance();
  onFrame.Emit(clock.Now());
  // The step is fixed: at 60 frames a second it is 1/60 s, however long the last frame took.
  physics.Step(frameSeconds_);
  audio.AdvanceFades();
}

void Engine::DeliverTouch(const Touch& touch) {
  display.DeliverTouch(touch);
  onTouch.Emit(touch);
}

}  // namespace engine

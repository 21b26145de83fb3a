#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/options.h"
#include "engine/runner.h"
#include "engine/start_error.h"

namespace engine {

struct WindowOptions {
  std::string title;
  std::string icon = "icon.png";  // Relative to the asset folder.
};

// An engine in a window, in real time. Time stands still while the window is minimised and while
// an alert is up. A process has one at a time.
class Window final : public Runner {
 public:
  // Throws a StartError if there is no display.
  Window(const EngineOptions& options, const WindowOptions& window);
  ~Window() override;

  Engine& GetEngine() override;
  // Leaves the game to the player until it ends, and gives its exit status.
  int Run();

 private:
  struct Parts;

  void WaitUntil(double time) override;
  Acceleration ReadMotion(Acceleration scripted) override;
  void ShowFrame() override;

  void ServeDevice();
  // Those that are waiting, until the game ends.
  void HandleEvents();
  void SleepWhileMinimised();

  std::unique_ptr<Parts> parts_;
};

}  // namespace engine

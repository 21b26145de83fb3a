#pragma once

#include <SDL.h>

#include <optional>

#include "engine/placement.h"
#include "engine/runner.h"
#include "engine/sdl/video.h"

namespace engine {

// Passes the window's events on to the game. SDL gives a finger on a touch screen as the mouse.
class Input {
 public:
  Input(Runner& runner, const Video& video, const Box& screen);

  void Handle(const SDL_Event& event);
  bool IsMinimised() const { return minimised_; }
  // The arrow keys and WASD: -1, 0 or 1 on each axis, with right and down positive.
  static Vec2 SteeringKeys();

 private:
  void HandleButton(const SDL_MouseButtonEvent& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void Close();
  void ContinueTouch(TouchPhase phase, Vec2 position);
  void CancelTouch();
  Vec2 ToContent(int x, int y) const;

  Runner& runner_;
  const Video& video_;
  Box screen_;
  std::optional<Vec2> touch_;  // Where the touch that is under way was last seen.
  bool minimised_ = false;
};

}  // namespace engine

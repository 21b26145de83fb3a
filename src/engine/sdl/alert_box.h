#pragma once

#include <SDL.h>

#include "engine/local_device.h"

namespace engine {

enum class AlertEnd { kClosed, kUnseen, kQuit };

// Shows the alert in a box over `parent`, and returns when it is closed. A request to quit, such as
// SIGTERM or SIGINT, takes the box away at once and stays in SDL's queue for the caller to handle.
AlertEnd ShowAlertBox(const Alert& alert, SDL_Window* parent);

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>

#include "engine/local_device.h"
#include "engine/media_headers.h"
#include "engine/sdl/alert_box.h"
#include "engine/sdl/handles.h"

namespace engine {

// The native window and its renderer.
class Video {
 public:
  // Throws a StartError if nobody could see the window.
  Video(const std::string& title, PixelSize size, const std::filesystem::path& icon);

  SDL_Renderer& Renderer() { return *renderer_; }
  // In the units of the mouse, which may be larger than pixels.
  Vec2 Size() const;
  AlertEnd ShowAlert(const Alert& alert) { return ShowAlertBox(alert, window_.get()); }

 private:
  Subsystem subsystem_{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
};

}  // namespace engine

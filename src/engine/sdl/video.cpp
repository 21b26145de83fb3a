#include "engine/sdl/video.h"

#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/start_error.h"

namespace engine {
namespace {

constexpr int kSmallestFraction = 4;

// With no display SDL falls back on a driver that shows nothing. That is only right if asked for.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* const wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver != "offscreen" && driver != "dummy") || (wanted && driver == wanted);
}

// SDL tells why a driver that it was asked for failed. When the display's own driver fails, SDL
// falls back without a word, and that driver only says why when it is asked for alone.
StartError NoDisplay(Subsystem& video) {
  const char* const x11 = std::getenv("DISPLAY");
  const char* const wayland = std::getenv("WAYLAND_DISPLAY");
  const bool hasX11 = x11 && *x11;
  if (!video.IsRunning() && SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    return StartError("cannot open a window: " + video.Failure());
  }
  if (!hasX11 && !(wayland && *wayland)) {
    return StartError("cannot open a window: there is no display (see DISPLAY or WAYLAND_DISPLAY)");
  }
  video.Stop();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasX11 ? "x11" : "wayland", SDL_HINT_OVERRIDE);
  const Subsystem alone(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return StartError(fmt::format("cannot open a window on '{}': {}", hasX11 ? x11 : wayland,
                                alone.IsRunning() ? "it was not there at first" : alone.Failure()));
}

StartError WindowFailure() {
  return StartError(fmt::format("cannot open a window: {}", SDL_GetError()));
}

}  // namespace

Video::Video(const std::string& title, PixelSize size, const std::filesystem::path& icon) {
  if (!subsystem_.IsRunning() || !HasDisplay()) {
    throw NoDisplay(subsystem_);
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // An input method would swallow the steering keys.
  SDL_StopTextInput();

  window_.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) throw WindowFailure();
  // This may make the native window anew, so it comes before the window is shown.
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_) throw WindowFailure();

  SDL_SetWindowMinimumSize(window_.get(), size.width / kSmallestFraction,
                           size.height / kSmallestFraction);
  if (const SurfaceHandle picture{IMG_Load(icon.c_str())}) {
    SDL_SetWindowIcon(window_.get(), picture.get());
  }
  SDL_ShowWindow(window_.get());
}

Vec2 Video::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

}  // namespace engine

#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/muted_errors.h"

namespace engine {

template <auto kRelease>
struct Releaser {
  void operator()(auto* thing) const { kRelease(thing); }
};

// Owns something that SDL made.
template <typename Thing, auto kRelease>
using Handle = std::unique_ptr<Thing, Releaser<kRelease>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using TextHandle = Handle<char, SDL_free>;

// Keeps a part of SDL running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag) {
    const MutedErrors muted;
    running_ = SDL_InitSubSystem(flag) == 0;
    if (running_) return;
    failure_ = SDL_GetError();
    if (const std::string said = muted.Said(); !said.empty()) failure_ += " (" + said + ")";
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { Stop(); }

  bool IsRunning() const { return running_; }
  // If it did not start: SDL's reason, and what the system's libraries said meanwhile.
  const std::string& Failure() const { return failure_; }
  void Stop() {
    if (running_) SDL_QuitSubSystem(flag_);
    running_ = false;
  }

 private:
  Uint32 flag_;
  bool running_;
  std::string failure_;
};

}  // namespace engine

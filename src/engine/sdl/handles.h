#pragma once

#include <SDL.h>

#include <memory>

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
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool IsRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace engine

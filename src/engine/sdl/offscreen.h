#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/painter.h"

namespace engine {

// An engine's screen in memory, so it needs no display. The engine and the fonts outlive it.
class Offscreen {
 public:
  Offscreen(const Engine& engine, Fonts& fonts, const Box& screen);

  // False if nothing has changed since the last time.
  bool Draw();
  // As a PNG. Throws a FileError if it cannot be written whole.
  void Save(const std::filesystem::path& file) const;

 private:
  SurfaceHandle surface_;
  RendererHandle renderer_;
  Painter painter_;
};

}  // namespace engine

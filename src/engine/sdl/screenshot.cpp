/*
 * Draws one frame of the engine's screen at its natural size with SDL's software renderer and
 * writes it out as a PNG, throwing a FileError if there is no renderer or the save fails.
 */
#include "engine/sdl/screenshot.h"

#include <SDL_image.h>

#include <fmt/format.h>

#include "engine/sdl/handles.h"
#include "engine/sdl/painter.h"
#include "engine/viewport.h"

namespace engine {

void WriteScreenshot(const Engine& engine, Fonts& fonts, const Box& screen,
                     const std::filesystem::path& file) {
  const auto [width, height] = NaturalSize(screen);
  const SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_XRGB8888));
  const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (renderer) {
    Painter painter(*renderer, engine, fonts, screen);
    painter.DrawScreen();
    // Drawing may still be queued, and the save below reads the surface itself.
    SDL_RenderFlush(renderer.get());
  }
  if (!renderer || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw FileError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine

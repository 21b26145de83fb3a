#include "engine/sdl/offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/viewport.h"

namespace engine {
namespace {

SurfaceHandle NewSurface(PixelSize size) {
  return SurfaceHandle(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_XRGB8888));
}

RendererHandle NewRenderer(SDL_Surface* surface) {
  RendererHandle renderer(SDL_CreateSoftwareRenderer(surface));
  if (!renderer) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  return renderer;
}

}  // namespace

Offscreen::Offscreen(const Engine& engine, Fonts& fonts, const Box& screen)
    : surface_(NewSurface(NaturalSize(screen))),
      renderer_(NewRenderer(surface_.get())),
      painter_(*renderer_, engine, fonts, screen) {}

bool Offscreen::Draw() {
  const bool changed = painter_.DrawScreen();
  SDL_RenderFlush(renderer_.get());
  return changed;
}

void Offscreen::Save(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
    throw FileError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace engine

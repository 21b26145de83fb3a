/*
 * Turns SDL surfaces and picture files into bitmaps of RGBA pixels.
 */
#include "engine/sdl/surfaces.h"

#include <SDL_image.h>

#include "engine/sdl/handles.h"

namespace engine {

static_assert(sizeof(Pixel) == SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32));

Bitmap ToBitmap(SDL_Surface* surface) {
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  // Wraps the bitmap's own memory, so the blit below writes straight into it.
  const SurfaceHandle view(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 0,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  // Copies alpha as it is; blending would mix the picture with what the bitmap held before.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface, nullptr, view.get(), nullptr) != 0) return {};
  bitmap.BleedColors();
  return bitmap;
}

Bitmap DecodePicture(const std::filesystem::path& file) {
  return ToBitmap(SurfaceHandle(IMG_Load(file.c_str())).get());
}

}  // namespace engine

#include "engine/sdl/surfaces.h"

#include <SDL_image.h>

#include "engine/sdl/handles.h"

namespace engine {

static_assert(sizeof(Pixel) == SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32));

Bitmap ToBitmap(SDL_Surface* surface) {
  if (!surface) return {};
  const SurfaceHandle converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels,
                    converted->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(Pixel)));
  bitmap.BleedColors();
  return bitmap;
}

Bitmap DecodePicture(const std::filesystem::path& file) {
  return ToBitmap(SurfaceHandle(IMG_Load(file.c_str())).get());
}

}  // namespace engine

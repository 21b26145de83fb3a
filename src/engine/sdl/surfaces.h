#pragma once

#include <filesystem>

#include "engine/bitmap.h"

struct SDL_Surface;

// A bitmap is empty where there was nothing to make it from.
namespace engine {

Bitmap ToBitmap(SDL_Surface* surface);
Bitmap DecodePicture(const std::filesystem::path& file);

}  // namespace engine

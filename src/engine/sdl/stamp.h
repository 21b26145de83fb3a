#pragma once

#include <SDL.h>

#include "engine/geometry.h"
#include "engine/sdl/textures.h"

namespace engine {

// Upright, in output pixels.
struct Area {
  friend bool operator==(const Area&, const Area&) = default;

  bool IsEmpty() const { return width <= 0 || height <= 0; }

  float left;
  float top;
  float width;
  float height;
};

// One texture or one plain colour on the output. Equal stamps look alike.
struct Stamp {
  friend bool operator==(const Stamp&, const Stamp&) = default;

  void PutOn(SDL_Renderer& renderer) const;

  Area area;
  Uint8 alpha;
  Color color;  // Without a texture.
  const Texture* texture = nullptr;
  int edition = 0;  // Of the texture, when it was stamped.
  double angle = 0;
  int flip = SDL_FLIP_NONE;
};

}  // namespace engine

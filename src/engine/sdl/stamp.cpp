#include "engine/sdl/stamp.h"

#include <cmath>

namespace engine {
namespace {

bool IsPixelOnPixel(const Area& area, Vec2 size) {
  return Vec2(area.width, area.height) == size && area.left == std::floor(area.left) &&
         area.top == std::floor(area.top);
}

}  // namespace

void Stamp::PutOn(SDL_Renderer& renderer) const {
  const SDL_FRect target{area.left, area.top, area.width, area.height};
  const bool covers = alpha == SDL_ALPHA_OPAQUE && angle == 0 && (!texture || texture->opaque);
  const SDL_BlendMode blending = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (!texture) {
    SDL_SetRenderDrawBlendMode(&renderer, blending);
    SDL_SetRenderDrawColor(&renderer, color.red, color.green, color.blue, alpha);
    SDL_RenderFillRectF(&renderer, &target);
    return;
  }

  SDL_Texture* const handle = texture->handle.get();
  // Filtering a backdrop is most of a frame's work without a graphics card. The mode holds for all
  // of a frame's copies of a texture, so sprites, whose copies lie every which way, keep theirs.
  const bool exact = covers && IsPixelOnPixel(area, texture->size);
  SDL_SetTextureScaleMode(handle, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle, blending);
  SDL_SetTextureAlphaMod(handle, alpha);
  SDL_RenderCopyExF(&renderer, handle, nullptr, &target, angle, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine

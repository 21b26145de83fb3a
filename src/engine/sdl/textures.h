#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <variant>

#include "engine/bitmap.h"
#include "engine/console.h"
#include "engine/figures.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/handles.h"
#include "engine/shapes.h"

namespace engine {

struct Texture {
  TextureHandle handle;  // Null if it could not be made.
  Vec2 size;
  bool opaque = false;
  int edition = 0;  // Tells it from an earlier texture at the same address.
};

// What a figure without a file looks like on the output.
using Drawing = std::variant<RoundedBox, Stroke, Lettering>;

// One renderer's textures, each made when it is first drawn.
class Textures {
 public:
  Textures(SDL_Renderer& renderer, Fonts& fonts, Console& console);

  const Texture& Of(const std::shared_ptr<const Image>& image);
  // Made again only when the figure's drawing changes.
  const Texture& Of(const Figure& figure, Drawing drawing);
  // Frees images that lost their last picture, and drawings that have not been seen for a while.
  void EndFrame();

 private:
  struct Drawn {
    Drawing drawing;
    Texture texture;
    int framesUnseen = 0;
  };

  Bitmap Rasterize(const Drawing& drawing);
  Texture Upload(Bitmap bitmap);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  Console& console_;
  int editions_ = 0;
  std::map<std::weak_ptr<const Image>, Texture, std::owner_less<>> images_;
  // The figures may be gone: they are only keys.
  std::unordered_map<const Figure*, Drawn> drawings_;
};

}  // namespace engine

/*
 * Makes and keeps the textures that the painter stamps, one for each image and one for each figure
 * drawn without a file. A miss decodes or rasterizes a bitmap, and Upload turns it into a texture
 * with a new edition number. The maps never move their entries, so a reference from Of holds until
 * EndFrame removes the entry.
 */
#include "engine/sdl/textures.h"

#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>

#include "engine/sdl/surfaces.h"
#include "engine/shown_text.h"

namespace engine {
namespace {

constexpr int kFramesKeptUnseen = 300;

Pixel InWindowOrder(Pixel pixel) {
  const auto [red, green, blue] = pixel.color;
  // Red 0x11, green 0x22, blue 0x33 and alpha 0xFF make 0xFF112233.
  return std::bit_cast<Pixel>(Uint32{pixel.alpha} << 24 | red << 16 | green << 8 | blue);
}

}  // namespace

Textures::Textures(SDL_Renderer& renderer, Fonts& fonts, Console& console)
    : renderer_(renderer), fonts_(fonts), console_(console) {}

const Texture& Textures::Of(const std::shared_ptr<const Image>& image) {
  const auto [entry, isNew] = images_.try_emplace(image);
  Texture& texture = entry->second;
  // A picture that failed has an entry too, so it is neither loaded nor reported again while the
  // image lives.
  if (!isNew) return texture;

  texture = Upload(DecodePicture(image->path));
  if (!texture.handle) {
    console_.Error(Escaped(
        fmt::format("Cannot load the picture {}: {}", image->path.string(), SDL_GetError())));
  }
  return texture;
}

const Texture& Textures::Of(const Figure& figure, Drawing drawing) {
  const auto [entry, isNew] = drawings_.try_emplace(&figure);
  Drawn& drawn = entry->second;
  drawn.framesUnseen = 0;
  // The address may belong to a new figure by now, so the drawing decides. A new entry holds only
  // a default drawing, which must not count as a match.
  if (!isNew && drawn.drawing == drawing) return drawn.texture;

  drawn.texture = Upload(Rasterize(drawing));
  drawn.drawing = std::move(drawing);
  if (isNew && !drawn.texture.handle) {
    console_.Error(fmt::format("Cannot draw a text or a shape: {}", SDL_GetError()));
  }
  return drawn.texture;
}

void Textures::EndFrame() {
  std::erase_if(images_, [](const auto& entry) { return entry.first.expired(); });
  // A figure drawn in this frame goes to 1 here, so it is dropped at the end of its 300th frame in
  // a row unseen.
  for (auto& [figure, drawn] : drawings_) ++drawn.framesUnseen;
  std::erase_if(drawings_,
                [](const auto& entry) { return entry.second.framesUnseen > kFramesKeptUnseen; });
}

Bitmap Textures::Rasterize(const Drawing& drawing) {
  if (const auto* box = std::get_if<RoundedBox>(&drawing)) return engine::Rasterize(*box);
  if (const auto* stroke = std::get_if<Stroke>(&drawing)) return engine::Rasterize(*stroke);
  return fonts_.Rasterize(std::get<Lettering>(drawing));
}

Texture Textures::Upload(Bitmap bitmap) {
  if (bitmap.pixels.empty()) return {};
  const bool opaque = bitmap.IsOpaque();
  // These are the formats of a window, which the software renderer copies without converting.
  const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
  TextureHandle handle(
      SDL_CreateTexture(&renderer_, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!handle) return {};

  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), InWindowOrder);
  SDL_UpdateTexture(handle.get(), nullptr, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(Pixel)));
  return {std::move(handle), bitmap.Size(), opaque, ++editions_};
}

}  // namespace engine

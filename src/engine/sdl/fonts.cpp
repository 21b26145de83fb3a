#include "engine/sdl/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/figures.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/surfaces.h"
#include "engine/shapes.h"

namespace engine {
namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

// Large, so that rounding to pixels does not show in a measurement.
constexpr int kMeasuringSize = 256;
constexpr Vec2 kTypicalLetter{0.5, 1.25};

// Sizes are whole points, so a low resolution gives the fractions of a pixel.
constexpr int kPointsPerPixel = 8;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

// Of the font's size.
constexpr double kOutlineShare = 0.08;

SurfaceHandle Render(TTF_Font* face, const std::string& text, Color color) {
  return SurfaceHandle(TTF_RenderUTF8_Blended_Wrapped(
      face, text.c_str(), {color.red, color.green, color.blue, SDL_ALPHA_OPAQUE}, 0));
}

}  // namespace

// Changing a font's size empties its glyph cache, so measuring has a copy of its own.
struct Fonts::Face {
  FontHandle measuring;
  FontHandle drawing;
};

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) { TTF_Init(); }

Fonts::~Fonts() {
  faces_.clear();
  TTF_Quit();
}

Vec2 Fonts::Measure(const std::string& text, const std::string& font) {
  TTF_Font* const face = Open(font).measuring.get();
  if (!face) return kTypicalLetter * Vec2(text.size(), 1);

  int widest = 0;
  int height = TTF_FontHeight(face) - TTF_FontLineSkip(face);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line); height += TTF_FontLineSkip(face)) {
    int width = 0;
    TTF_SizeUTF8(face, line.c_str(), &width, nullptr);
    widest = std::max(widest, width);
  }
  return Vec2(widest, height) / kMeasuringSize;
}

Bitmap Fonts::Rasterize(const Lettering& lettering) {
  TTF_Font* const face = Open(lettering.font).drawing.get();
  if (!face) return {};
  // No letters are drawn larger than the largest drawing, and a size that is no number is the
  // least.
  const double size =
      std::isnan(lettering.size) ? 1 : std::clamp(lettering.size, 1.0, kLargestDrawing);
  const int points = static_cast<int>(std::lround(size * kPointsPerPixel));
  TTF_SetFontSizeDPI(face, points, kDotsPerInch, kDotsPerInch);
  const SurfaceHandle letters = Render(face, lettering.text, lettering.color);
  if (!lettering.outlined) return ToBitmap(letters.get());

  const int width = static_cast<int>(std::ceil(size * kOutlineShare));
  TTF_SetFontOutline(face, width);
  const SurfaceHandle outline = Render(face, lettering.text, kBlack);
  TTF_SetFontOutline(face, 0);
  SDL_Rect inset{width, width, 0, 0};
  SDL_BlitSurface(letters.get(), nullptr, outline.get(), &inset);
  return ToBitmap(outline.get());
}

const Fonts::Face& Fonts::Open(const std::string& font) {
  std::unique_ptr<Face>& face = faces_[font];
  if (face) return *face;

  face = std::make_unique<Face>();
  for (const std::string& name : {font, std::string(kSystemFont)}) {
    const std::filesystem::path file = folder_ / (name + ".otf");
    face->measuring.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
    face->drawing.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!face->drawing) continue;
    TTF_SetFontHinting(face->drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontWrappedAlign(face->drawing.get(), TTF_WRAPPED_ALIGN_CENTER);
    break;
  }
  return *face;
}

}  // namespace engine

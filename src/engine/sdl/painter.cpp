/*
 * Turns the engine's display into a list of stamps in output pixels, and draws them only if the
 * list differs from the last frame's or the output is no longer valid. DrawScreen fits the screen
 * to the output and hands itself to the display as a canvas; the Draw overloads then add stamps,
 * each a plain colour or a texture that Textures keeps. Texts, lines and most shapes go through
 * DrawRasterized at the output's density, and they and pictures end in Copy. Bodies are drawn
 * straight on top, so showing them forces a redraw.
 */
#include "engine/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/viewport.h"
#include "engine/whole_numbers.h"

namespace engine {
namespace {

constexpr double kWholePixels = 1;
constexpr double kSubPixels = 1.0 / 16;

// In the order of BodyKind.
constexpr std::array<Color, 3> kBodyColors{{{80, 230, 80}, {110, 130, 255}, {255, 150, 40}}};
constexpr double kBodyFillAlpha = 0.3;

// Clear for an alpha that is not a number.
Uint8 ToByte(double alpha) {
  return Saturated<Uint8>(std::round(alpha * SDL_ALPHA_OPAQUE)).value_or(SDL_ALPHA_TRANSPARENT);
}

// Each edge goes to the grid by itself, so tiles that share an edge still share it afterwards.
Area Snapped(const Box& box, double grid) {
  // Just off a half, where edges often lie and rounding errors would part them.
  constexpr double kRounding = 0.5013;
  // On whole pixels 10.499 goes up to 11 and 10.498 down to 10.
  const auto snap = [grid](double at) {
    return static_cast<float>(std::floor(at / grid + kRounding) * grid);
  };
  const Vec2 half = Vec2(std::abs(box.size.x), std::abs(box.size.y)) / 2;
  const float left = snap(box.centre.x - half.x);
  const float top = snap(box.centre.y - half.y);
  // The size is the distance between snapped edges, not a rounded size: 0.4 to 1.6 becomes 2
  // pixels wide, while 0.6 to 1.4 becomes 0 and is then skipped as empty.
  return {left, top, snap(box.centre.x + half.x) - left, snap(box.centre.y + half.y) - top};
}

// The output's own resolution, unless the figure would be too large a texture.
double DensityOf(const Figure& figure, const Placement& placement) {
  const Vec2 size = figure.Bounds().size;
  // At scale 3 a figure 200 units wide gets 3 pixels to the unit, or kLargestDrawing / 200 if that
  // is less. The 1.0 keeps an empty figure from dividing by zero.
  return std::min(std::max(std::abs(placement.scale.x), std::abs(placement.scale.y)),
                  kLargestDrawing / std::max({size.x, size.y, 1.0}));
}

// SDL's software renderer scales a copy through a surface of the copy's whole size, which for a
// picture blown up far beyond the screen takes gigabytes, or overflows and crashes. Such a copy
// would cover the screen many times over, and is left out.
bool CanCopyTo(const Area& area) {
  constexpr double kLargestCopy = 2 * kLargestDrawing;
  return area.width <= kLargestCopy && area.height <= kLargestCopy;
}

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const Engine& engine, Fonts& fonts, const Box& screen)
    : renderer_(renderer),
      engine_(engine),
      screen_(screen),
      pictureGrid_(IsSoftware(renderer) ? kWholePixels : kSubPixels),
      textures_(renderer, fonts, engine.console) {}

bool Painter::DrawScreen() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  const Placement view = LetterBox(screen_, {width, height});
  shown_ = view.Around(screen_);

  std::swap(stamps_, lastStamps_);
  stamps_.clear();
  engine_.display.DrawOn(*this, view);

  const bool showsBodies = engine_.physics.drawMode == PhysicsDrawMode::kHybrid;
  // Stamps also compare the texture's edition, so a text that was rasterized again in the same
  // place counts as a change.
  const bool changed = !outputIsValid_ || showsBodies || stamps_ != lastStamps_;
  if (changed) {
    Clear();
    for (const Stamp& stamp : stamps_) stamp.PutOn(renderer_);
    if (showsBodies) DrawBodies(view);
  }
  // Bodies are not among the stamps.
  outputIsValid_ = !showsBodies;
  // Must follow PutOn, as it may free textures that the stamps point to.
  textures_.EndFrame();
  return changed;
}

void Painter::Clear() {
  SetColor(kBlack);
  // Clearing ignores the clip left from the last frame, so the bars beside the screen turn black
  // too. The new clip then keeps stamps that overhang the screen off them.
  SDL_RenderClear(&renderer_);
  const Area edges = Snapped(shown_, kWholePixels);
  const auto pixels = [](float edge) { return Saturated<int>(edge).value_or(0); };
  const SDL_Rect clip{pixels(edges.left), pixels(edges.top), pixels(edges.width),
                      pixels(edges.height)};
  SDL_RenderSetClipRect(&renderer_, &clip);
}

void Painter::Draw(const Picture& picture, const Placement& placement) {
  Copy(textures_.Of(picture.Source()), picture.Bounds(), placement, pictureGrid_);
}

void Painter::Draw(const Rectangle& rectangle, const Placement& placement) {
  const Paint& paint = rectangle.paint;
  // Only an upright rectangle with square corners and no stroke can be a plain stamp; the rest
  // need a texture.
  if (rectangle.cornerRadius > 0 || paint.strokeWidth > 0 || placement.rotation != 0) {
    DrawRoundedBox(rectangle, {rectangle.size, rectangle.cornerRadius, paint}, placement);
  } else if (paint.fill) {
    const Area area = Snapped(placement.Around(rectangle.Bounds()), kWholePixels);
    if (!area.IsEmpty()) stamps_.push_back({area, ToByte(placement.alpha), *paint.fill});
  }
}

void Painter::Draw(const Circle& circle, const Placement& placement) {
  DrawRoundedBox(circle, {Vec2(2, 2) * circle.radius, circle.radius, circle.paint}, placement);
}

void Painter::Draw(const Text& text, const Placement& placement) {
  const double density = DensityOf(text, placement);
  Lettering lettering{text.text, text.font, text.fontSize * density, text.color, text.outlined};
  DrawRasterized(text, std::move(lettering), density, placement);
}

void Painter::Draw(const Polyline& line, const Placement& placement) {
  const double density = DensityOf(line, placement);
  // Bounds is measured from the first point, so there must be one. For (10, 10) and (30, 10) the
  // centre is (20, 10), and at density 2 the stroke runs from -20 to 20.
  const Vec2 centre = line.points.front() + line.Bounds().centre;
  Stroke stroke{{}, line.width * density, line.color};
  for (const Vec2 point : line.points) stroke.points.push_back((point - centre) * density);
  DrawRasterized(line, std::move(stroke), density, placement);
}

void Painter::DrawRoundedBox(const Figure& figure, RoundedBox box, const Placement& placement) {
  const double density = DensityOf(figure, placement);
  box.size = box.size * density;
  box.cornerRadius *= density;
  box.paint.strokeWidth *= density;
  DrawRasterized(figure, box, density, placement);
}

void Painter::DrawRasterized(const Figure& figure, Drawing drawing, double density,
                             const Placement& placement) {
  const Texture& texture = textures_.Of(figure, std::move(drawing));
  // Upright, it is sharpest pixel on pixel.
  const double grid = placement.rotation == 0 ? kWholePixels : pictureGrid_;
  // The texture's own size is turned back into units, as it need not match the figure's: 101
  // pixels at density 2 cover 50.5 units.
  Copy(texture, {figure.Bounds().centre, texture.size / density}, placement, grid);
}

void Painter::Copy(const Texture& texture, const Box& box, const Placement& placement,
                   double grid) {
  // Keeps the sign of the scale for the flips below; Snapped drops it.
  const Vec2 size = box.size * placement.scale;
  const Area area = Snapped({placement.ToOuter(box.centre), size}, grid);
  if (!texture.handle || area.IsEmpty() || !CanCopyTo(area)) return;

  const int flip = (size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0 ? SDL_FLIP_VERTICAL : 0);
  stamps_.push_back({.area = area,
                     .alpha = ToByte(placement.alpha),
                     .texture = &texture,
                     .edition = texture.edition,
                     .angle = std::fmod(placement.rotation, 360),
                     .flip = flip});
}

void Painter::DrawBodies(const Placement& view) {
  for (const BodyOutline& outline : engine_.physics.Outlines()) {
    if (!Shows(view.Around(BoxAround(outline.corners)))) continue;

    const Color color = kBodyColors[static_cast<std::size_t>(outline.kind)];
    const SDL_Color fill{color.red, color.green, color.blue, ToByte(kBodyFillAlpha)};
    std::vector<SDL_FPoint> ring;
    for (const Vec2 corner : outline.corners) {
      const Vec2 point = view.ToOuter(corner);
      ring.push_back({static_cast<float>(point.x), static_cast<float>(point.y)});
    }
    // A solid stamp turns blending off, and the fill must let the game show through.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    // A fan from the first corner, which fits a convex outline: four corners give the slices 0 1 2
    // and 0 2 3.
    for (std::size_t i = 2; i < ring.size(); ++i) {
      const std::array<SDL_Vertex, 3> slice{
          {{ring[0], fill}, {ring[i - 1], fill}, {ring[i], fill}}};
      SDL_RenderGeometry(&renderer_, nullptr, slice.data(), slice.size(), nullptr, 0);
    }
    // Back to the first corner, to close the line.
    ring.push_back(ring.front());
    SetColor(color);
    SDL_RenderDrawLinesF(&renderer_, ring.data(), static_cast<int>(ring.size()));
  }
}

void Painter::SetColor(Color color) {
  SDL_SetRenderDrawColor(&renderer_, color.red, color.green, color.blue, SDL_ALPHA_OPAQUE);
}

}  // namespace engine

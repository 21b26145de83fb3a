#pragma once

#include <SDL.h>

#include <vector>

#include "engine/engine.h"
#include "engine/figures.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/stamp.h"
#include "engine/sdl/textures.h"

namespace engine {

// Draws an engine's screen, letter-boxed, with a renderer that outlives it.
class Painter : private Canvas {
 public:
  Painter(SDL_Renderer& renderer, const Engine& engine, Fonts& fonts, const Box& screen);

  // Draws nothing, and is false, if the screen looks as it did last time.
  bool DrawScreen();
  // For when the output has lost its picture.
  void Invalidate() { outputIsValid_ = false; }

 private:
  bool Shows(const Box& box) const override { return shown_.Meets(box); }
  void Draw(const Picture& picture, const Placement& placement) override;
  void Draw(const Rectangle& rectangle, const Placement& placement) override;
  void Draw(const Circle& circle, const Placement& placement) override;
  void Draw(const Text& text, const Placement& placement) override;
  void Draw(const Polyline& line, const Placement& placement) override;

  void DrawRoundedBox(const Figure& figure, RoundedBox box, const Placement& placement);
  // `density` is the drawing's pixels to a unit of the figure.
  void DrawRasterized(const Figure& figure, Drawing drawing, double density,
                      const Placement& placement);
  void Copy(const Texture& texture, const Box& box, const Placement& placement, double grid);
  void Clear();
  void DrawBodies(const Placement& view);
  void SetColor(Color color);

  SDL_Renderer& renderer_;
  const Engine& engine_;
  Box screen_;
  Box shown_;           // The screen, in output pixels.
  double pictureGrid_;  // The finest step at which this renderer places a picture.
  Textures textures_;
  std::vector<Stamp> stamps_;      // Back to front.
  std::vector<Stamp> lastStamps_;  // Only to compare with: their textures may be gone.
  bool outputIsValid_ = false;
};

}  // namespace engine

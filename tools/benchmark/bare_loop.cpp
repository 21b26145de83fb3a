// The yardstick for the game's window: one picture that fills it, drawn 30 times a second.
// Prints the renderer's name and what that costs.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "tools/benchmark/meters.h"

namespace {

constexpr int kWidth = 1152;
constexpr int kHeight = 640;
// About 33.3 ms a frame, so the 30 settling frames take a second and the 450 measured ones 15.
constexpr double kFrameTime = 1000.0 / 30;
constexpr int kSettlingFrames = 30;
constexpr int kMeasuredFrames = 450;

SDL_Texture* NewPicture(SDL_Renderer* renderer) {
  std::vector<Uint32> pixels(kWidth * kHeight);
  // Each pixel gets its own index, 0 to 737,279, as its colour, so the picture is not one flat
  // colour.
  std::iota(pixels.begin(), pixels.end(), 0);
  SDL_Texture* const picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kWidth * sizeof(Uint32));
  return picture;
}

void Show(SDL_Renderer* renderer, SDL_Texture* picture, int frames) {
  const double start = bench::WallTime();
  for (int frame = 1; frame <= frames; ++frame) {
    // The events are thrown away, but the queue must still be emptied, or the system may take the
    // window for a hung one.
    for (SDL_Event event; SDL_PollEvent(&event);) continue;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // Each deadline counts from the start of the run, not from the last frame: frame 3 ends 100 ms
    // after it, however late frame 2 was. A frame past its deadline gives a negative wait, which
    // must become 0 before the cast to an unsigned number.
    SDL_Delay(static_cast<Uint32>(std::max(start + frame * kFrameTime - bench::WallTime(), 0.0)));
  }
}

}  // namespace

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* const window = SDL_CreateWindow("Bare loop", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("%s ", info.name);

  SDL_Texture* const picture = NewPicture(renderer);
  Show(renderer, picture, kSettlingFrames);
  // Made only now, so that opening the window, uploading the picture and settling stay out of the
  // cost.
  bench::CostMeter meter;
  Show(renderer, picture, kMeasuredFrames);
  meter.Print();
  SDL_Quit();
}

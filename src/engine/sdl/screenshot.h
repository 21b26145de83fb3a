#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "engine/sdl/fonts.h"

namespace engine {

// Draws the screen in memory, so it needs no display, and saves it as a PNG.
void WriteScreenshot(const Engine& engine, Fonts& fonts, const Box& screen,
                     const std::filesystem::path& file);

}  // namespace engine

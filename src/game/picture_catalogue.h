#pragma once

#include <span>
#include <string_view>

namespace game {

// In content pixels. A body is a fraction of its picture's size, so sizes decide what hits.
struct PictureSize {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PictureSize&) const = default;
};

// Marks a picture that is stretched over the whole screen of the device.
inline constexpr PictureSize kFullScreen{-1, -1};

struct Picture {
  std::string_view name;
  std::string_view file;  // Relative to the assets folder.
  PictureSize size;
};

// Every picture that a scene can name. The rows live as long as the program.
std::span<const Picture> PictureCatalogue();

}  // namespace game

#pragma once

#include <filesystem>
#include <optional>

// What the start of a file tells without decoding it. Nothing if it is missing or of another kind.
namespace engine {

struct PixelSize {
  int width;
  int height;
};

// Of a PNG or a JPEG.
std::optional<PixelSize> ReadPictureSize(const std::filesystem::path& file);

// In milliseconds.
std::optional<double> ReadMp3Length(const std::filesystem::path& file);

}  // namespace engine

#pragma once

#include <filesystem>

namespace support {

// The game's pictures, sounds and fonts, as the build lays them out.
std::filesystem::path AssetFolder();

// A new, empty folder that goes with its owner.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace support

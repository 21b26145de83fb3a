#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/temporary_folder.h"

namespace support {

using engine::TemporaryFolder;

// The game's pictures, sounds and fonts, as the build lays them out.
std::filesystem::path AssetFolder();

// Empty if there is no such file. No more than a little over the largest file that the game reads,
// so that a file without end, such as a device, cannot hold a test up.
std::string ReadFile(const std::filesystem::path& file);

// A socket at `path`, with nobody listening.
void MakeSocket(const std::filesystem::path& path);

// The names of what the folder holds.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace support

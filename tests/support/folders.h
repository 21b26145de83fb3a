#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/temporary_folder.h"

namespace support {

using engine::TemporaryFolder;

// The game's pictures, sounds and fonts, as the build lays them out.
std::filesystem::path AssetFolder();

// Empty if there is no such file.
std::string ReadFile(const std::filesystem::path& file);

// The names of what the folder holds.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace support

#pragma once

#include <filesystem>

#include "engine/temporary_folder.h"

namespace support {

using engine::TemporaryFolder;

// The game's pictures, sounds and fonts, as the build lays them out.
std::filesystem::path AssetFolder();

}  // namespace support

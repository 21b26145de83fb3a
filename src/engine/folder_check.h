#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Why `path` can never be a folder: something that is not one is there, or above it. Nothing if a
// folder is there or may yet be made.
std::optional<std::string> WhyNotAFolder(const std::filesystem::path& path);

}  // namespace engine

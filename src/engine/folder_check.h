#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

// Why `path` can never be a folder: something that is not one is there, or above it. Nothing if a
// folder is there or may yet be made.
std::optional<std::string> WhyNotAFolder(const std::filesystem::path& path);

// Makes the folder and each one above it that is missing, open to their owner alone, since they
// hold the player's progress. Gives the first failure, or that something else is there.
std::error_code MakeFolders(const std::filesystem::path& folder);

}  // namespace engine

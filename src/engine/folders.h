#pragma once

#include <filesystem>
#include <string>

#include "engine/start_error.h"

// Where a program's files are. Each throws a StartError if there is no such place.
namespace engine {

// "assets" beside the executable or, once that is installed, "../share/<program>/assets".
std::filesystem::path FindAssetFolder(const std::string& program);

// The user's own folder for the program, made if need be.
std::filesystem::path UserDocumentsFolder(const std::string& program);

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/start_error.h"

// Where a program's files are. Each throws a StartError if there is no such place.
namespace engine {

// "assets" beside the executable or, once that is installed, "../share/<program>/assets".
std::filesystem::path FindAssetFolder(const std::string& program);

// Gives the value of a variable of the environment, or null if it is not set.
using Environment = std::function<const char*(const char* name)>;

// The user's own folder for the program, made if need be: "<program>" in XDG_DATA_HOME or, if that
// is not an absolute path, in "~/.local/share".
std::filesystem::path UserDocumentsFolder(const std::string& program);
std::filesystem::path UserDocumentsFolder(const std::string& program,
                                          const Environment& environment);

}  // namespace engine

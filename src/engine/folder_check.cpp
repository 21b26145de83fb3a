#include "engine/folder_check.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFolderMode = 0700;

}  // namespace

std::optional<std::string> WhyNotAFolder(const fs::path& path) {
  // A path under a file reads as not found, so the walk goes up to whatever is in the way.
  const fs::path whole = path.has_filename() ? path : path.parent_path();
  for (fs::path at = whole; at.has_relative_path(); at = at.parent_path()) {
    std::error_code ignored;
    const fs::file_status status = fs::status(at, ignored);
    if (status.type() == fs::file_type::not_found) {
      // No folder can be made where a link points at nothing.
      if (fs::is_symlink(fs::symlink_status(at, ignored))) {
        return fmt::format("'{}' is a link that leads nowhere", at.string());
      }
      continue;
    }
    // A folder that cannot be looked into is left for the save to report.
    if (fs::is_directory(status) || status.type() == fs::file_type::none) return std::nullopt;
    if (at == whole) return fmt::format("'{}' is not a folder", path.string());
    return fmt::format("'{}' lies under '{}', which is not a folder", path.string(), at.string());
  }
  return std::nullopt;
}

std::error_code MakeFolders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    if (mkdir(made.c_str(), kFolderMode) != 0 && errno != EEXIST) {
      return {errno, std::generic_category()};
    }
  }
  std::error_code error;
  if (!fs::is_directory(folder, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  return error;
}

}  // namespace engine

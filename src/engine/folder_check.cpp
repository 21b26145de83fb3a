#include "engine/folder_check.h"

#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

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

}  // namespace engine

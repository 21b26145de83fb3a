#include "engine/folder_check.h"

#include <system_error>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> WhyNotAFolder(const fs::path& path) {
  // A path under a file reads as not found, so the walk goes up to whatever is in the way.
  for (fs::path at = path; at.has_relative_path(); at = at.parent_path()) {
    std::error_code ignored;
    const fs::file_status status = fs::status(at, ignored);
    if (status.type() == fs::file_type::not_found) continue;
    // A folder that cannot be looked into is left for the save to report.
    if (fs::is_directory(status) || status.type() == fs::file_type::none) return std::nullopt;
    if (at == path) return fmt::format("'{}' is not a folder", path.string());
    return fmt::format("'{}' lies under '{}', which is not a folder", path.string(), at.string());
  }
  return std::nullopt;
}

}  // namespace engine

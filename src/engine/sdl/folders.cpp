/*
 * Looks for the asset folder from where the executable lies, first beside it and then in the
 * installed place, and throws a StartError if neither is there.
 */
#include "engine/folders.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/sdl/handles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

}  // namespace

fs::path FindAssetFolder(const std::string& program) {
  const TextHandle base(SDL_GetBasePath());
  if (!base) throw StartError(fmt::format("cannot find the executable: {}", SDL_GetError()));

  const fs::path beside = fs::path(base.get()) / "assets";
  const fs::path installed =
      (fs::path(base.get()) / "../share" / program / "assets").lexically_normal();
  for (const fs::path& folder : {beside, installed}) {
    // With the error code, a folder that cannot be examined counts as missing instead of throwing,
    // so the search goes on.
    if (std::error_code ignored; fs::is_directory(folder, ignored)) return folder;
  }
  throw StartError(fmt::format("cannot find the asset folder: expected {} or {}", beside.string(),
                               installed.string()));
}

}  // namespace engine

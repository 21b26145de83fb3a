/*
 * Finds the folder for a program's saved games and makes it if need be. The environment is asked
 * first, then the system's user database.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "engine/folder_check.h"
#include "engine/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty or a relative value counts as none, as the XDG rules say.
std::optional<fs::path> AbsolutePath(const char* value) {
  if (!value || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> HomeFolder(const Environment& environment) {
  // A relative HOME is passed over like an unset one, and the user's entry in the password
  // database decides.
  if (std::optional<fs::path> home = AbsolutePath(environment("HOME"))) return home;
  const passwd* const user = getpwuid(getuid());
  return user ? AbsolutePath(user->pw_dir) : std::nullopt;
}

StartError CannotMake(const std::string& why) {
  return StartError("cannot make a folder for saved games: " + why);
}

fs::path DataHome(const Environment& environment) {
  if (std::optional<fs::path> data = AbsolutePath(environment("XDG_DATA_HOME"))) return *data;
  const std::optional<fs::path> home = HomeFolder(environment);
  if (!home) throw CannotMake("there is no home folder");
  return *home / ".local/share";
}

}  // namespace

fs::path UserDocumentsFolder(const std::string& program) {
  return UserDocumentsFolder(program, [](const char* name) { return std::getenv(name); });
}

// With no XDG_DATA_HOME, a HOME of /home/me and a program called game, this gives
// /home/me/.local/share/game. Throws a StartError if there is no home or the folder cannot be
// made.
fs::path UserDocumentsFolder(const std::string& program, const Environment& environment) {
  const fs::path folder = DataHome(environment) / program;
  if (const std::error_code error = MakeFolders(folder)) {
    throw CannotMake(fmt::format("'{}': {}", folder.string(), error.message()));
  }
  return folder;
}

}  // namespace engine

/*
 * Makes a folder of its own under the system's temporary one and deletes it, with all it holds, on
 * destruction.
 */
#include "engine/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <fmt/format.h>

namespace engine {

TemporaryFolder::TemporaryFolder() {
  // As other programs take it: TMPDIR, unless it is unset or empty.
  const char* const setting = std::getenv("TMPDIR");
  const bool set = setting && *setting;
  const std::filesystem::path base = set ? setting : "/tmp";
  std::string name = base / "orvinal-XXXXXX";
  // The X's are replaced within the string itself, so the path is known only after this call.
  if (!mkdtemp(name.data())) {
    throw std::system_error(
        errno, std::generic_category(),
        set ? fmt::format("TMPDIR names '{}', where no folder can be made", base.string())
            : fmt::format("cannot make a folder in '{}'", base.string()));
  }
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // A destructor must not throw, so a failed deletion is ignored.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine

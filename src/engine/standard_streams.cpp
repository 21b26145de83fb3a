#include "engine/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

void HoldClosedStandardStreams() {
  // Each stand-in is open the other way, so that it can no more be read or written than no stream.
  constexpr std::array<std::pair<int, int>, 3> kStandIns{{
      {STDIN_FILENO, O_WRONLY},
      {STDOUT_FILENO, O_RDONLY},
      {STDERR_FILENO, O_RDONLY},
  }};
  for (const auto& [stream, access] : kStandIns) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // Those before it are open, so it is the lowest descriptor that is free.
    if (open("/dev/null", access) != stream) {
      throw std::system_error(errno, std::generic_category(), "cannot hold a closed stream");
    }
  }
}

}  // namespace engine

#include "engine/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

void HoldClosedStandardStreams() {
  // A folder open to read can be neither read nor written, and opened anew by its name in /dev/fd,
  // as a script named /dev/stdin is, it can be neither read nor written either.
  constexpr char kStandIn[] = "/";
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // Those before it are open, so it is the lowest descriptor that is free.
    if (open(kStandIn, O_RDONLY | O_DIRECTORY) != stream) {
      throw std::system_error(errno, std::generic_category(), "cannot hold a closed stream");
    }
  }
}

}  // namespace engine

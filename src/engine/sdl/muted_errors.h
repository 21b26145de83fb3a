#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Silences standard error, which the system's libraries fill while they look for a device.
class MutedErrors {
 public:
  MutedErrors() {
    const int sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDERR_FILENO);
    close(sink);
  }
  MutedErrors(const MutedErrors&) = delete;
  MutedErrors& operator=(const MutedErrors&) = delete;
  ~MutedErrors() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

}  // namespace engine

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

// While it lives, no file grows beyond a few bytes: a write fails as on a full disk, though the
// system gives it another name.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    const rlimit tiny{4, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit saved_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace support

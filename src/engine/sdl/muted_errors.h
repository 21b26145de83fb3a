#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

// Silences standard error, which the system's libraries fill while they look for a device, and
// keeps the start of what they said there.
class MutedErrors {
 public:
  MutedErrors() {
    const int sink = kept_ ? fileno(kept_) : open("/dev/null", O_WRONLY);
    std::fflush(stderr);
    dup2(sink, STDERR_FILENO);
    if (!kept_) close(sink);
  }
  MutedErrors(const MutedErrors&) = delete;
  MutedErrors& operator=(const MutedErrors&) = delete;
  ~MutedErrors() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    if (kept_) std::fclose(kept_);
  }

  // Its lines joined by "; ", with any control shown as a blank. Empty if nothing could be kept.
  std::string Said() const {
    constexpr std::size_t kLongest = 300;
    std::fflush(stderr);
    if (!kept_ || lseek(fileno(kept_), 0, SEEK_SET) != 0) return "";
    std::string text(kLongest, '\0');
    const ssize_t length = read(fileno(kept_), text.data(), text.size());
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    lseek(fileno(kept_), 0, SEEK_END);
    std::string said;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      std::string line = text.substr(start, end - start);
      for (char& byte : line) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f) byte = ' ';
      }
      if (line.find_first_not_of(' ') != std::string::npos) {
        said += (said.empty() ? "" : "; ") + line.substr(line.find_first_not_of(' '));
      }
      start = end + 1;
    }
    return said;
  }

 private:
  int saved_ = dup(STDERR_FILENO);
  std::FILE* kept_ = std::tmpfile();
};

}  // namespace engine

#include "process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace program {

bool Eventually(const std::function<bool()>& condition) {
  for (int tries = 0; tries < 1200; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

Process::Process(const std::string& command) {
  const std::string line =
      fmt::format("cd '{}' && exec {} >output 2>&1", folder_.Path().string(), command);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command);
  if (id_ > 0) return;
  execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  _exit(1);
}

Process::~Process() {
  if (!status_) kill(id_, SIGTERM);
  WaitForExit();
  if (!status_) kill(id_, SIGKILL);
}

std::string Process::Output() const { return support::ReadFile(folder_.Path() / "output"); }

std::optional<int> Process::WaitForExit() {
  Eventually([this] {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
  });
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

}  // namespace program

/*
 * Runs a shell command line in a child process whose output goes to a file in a temporary folder,
 * and learns about it by polling. The shell replaces itself with the command through exec, so id_
 * is the command's own process, which signals and /proc lookups then reach. Once the child has
 * been reaped, status_ holds its raw status.
 */
#include "process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace program {

bool Eventually(const std::function<bool()>& condition) {
  // 1200 tries with pauses of 50 ms make a minute, besides the time that the condition takes.
  for (int tries = 0; tries < 1200; ++tries) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool GroupIsRunning(pid_t group) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    if (!std::isdigit(entry.path().filename().string()[0])) continue;
    // The name may hold spaces, but not a closing bracket.
    const std::string stat = support::ReadFile(entry.path() / "stat");
    const std::size_t nameEnd = stat.rfind(')');
    // Also the way out for a process that ended after it was listed: its file then reads as empty.
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    pid_t itsGroup = 0;
    fields >> state >> parent >> itsGroup;
    if (itsGroup == group && state != 'Z') return true;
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

void Process::Send(int signal) const { kill(id_, signal); }

std::vector<pid_t> Process::Children() const {
  std::ifstream list(fmt::format("/proc/{0}/task/{0}/children", id_));
  return {std::istream_iterator<pid_t>(list), std::istream_iterator<pid_t>()};
}

std::string Process::Output() const { return support::ReadFile(folder_.Path() / "output"); }

std::optional<int> Process::WaitForExit() {
  Eventually([this] {
    // A child can be reaped only once, so a known status is not asked for again.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
    return status_.has_value();
  });
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

}  // namespace program

#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/folders.h"

namespace program {

// Asks again and again, for much longer than anything should take.
bool Eventually(const std::function<bool()>& condition);

// Whether a process of that group is still running.
bool GroupIsRunning(pid_t group);

// A program started by a shell command line. It is stopped when its owner goes.
class Process {
 public:
  explicit Process(const std::string& command);
  ~Process();

  // Both streams, so far.
  std::string Output() const;
  bool HasSaid(const std::string& text) const { return Output().find(text) != std::string::npos; }
  // Nothing if it does not end, or if a signal ends it.
  std::optional<int> WaitForExit();
  void Send(int signal) const;
  // Those that it has started and that have not ended.
  std::vector<pid_t> Children() const;

 private:
  support::TemporaryFolder folder_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace program

#pragma once

#include <signal.h>

#include <array>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/temporary_folder.h"

namespace drive {

// A fresh folder for the game's data that goes with the run however it ends: at the end, or by
// SIGINT, SIGTERM, SIGHUP or SIGPIPE, which then end the program as they would have. A signal that
// was ignored when it was made stays ignored. One at a time.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return folder_->Path(); }

 private:
  std::optional<engine::TemporaryFolder> folder_;
  std::array<struct sigaction, 4> earlier_{};  // What each signal did before.
  int heard_ = -1;                             // Where the waiter hears of a signal.
  std::thread waiter_;
};

}  // namespace drive

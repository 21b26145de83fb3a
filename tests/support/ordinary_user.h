#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "support/folders.h"

namespace support {

// A folder that anyone may add to, but in which only owners may rename or remove, holding one file
// that anyone may write: what another user of the machine finds, and the game must not harm.
class SharedFile {
 public:
  SharedFile(const std::string& name, const std::string& content);

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  TemporaryFolder folder_;
  std::filesystem::path path_;
};

// Gives `folder` and all it holds to nobody, and makes this process nobody's for good.
bool BecomeNobody(const std::filesystem::path& folder);

// Runs `run` as a user who may not read what is not theirs, even when the tests run as root: then
// in a child process, as nobody, to whom `folder` is given first. Whatever `run` checks counts.
void AsOrdinaryUser(const std::filesystem::path& folder, const std::function<void()>& run);

}  // namespace support

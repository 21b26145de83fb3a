#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

// Its text names the file and says why; its reason says why in words for the player. Both are as
// they came, names of files with any bytes in them, for whoever shows them to escape.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& what, std::string reason = {})
      : std::runtime_error(what), reason_(std::move(reason)) {}

  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// A file that was looked at and is none that the game could have written.
class UnfitFile : public FileError {
 public:
  using FileError::FileError;
};

// Why a call failed, as a player would put it.
std::string PlainWords(std::error_code error);

// Writes a new file beside `path` and renames it into place, so that a crash or a full disk at any
// moment leaves either the old content or the new. The file keeps its permissions. A link is
// replaced where it leads, and stays. No link or file that is in the way of the new file is ever
// written, and nothing is made beside a device, a pipe, a socket or a folder. Throws a FileError.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// The game writes nothing near this size, so a larger file is none of its own.
inline constexpr std::size_t kLargestFile = std::size_t{16} << 20;

// An open file, closed when it is dropped.
class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  bool IsOpen() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

// Holds a file to one run of the game until it is dropped or the run ends, however it ends.
using FileLock = Descriptor;

// The folder in which the game keeps its files, made open to the player alone. Every failure is a
// FileError. A file that is a symbolic link is read and replaced where the link points, and the
// link stays. A link at the file's name, or at a name that its links lead to, that belongs to
// another user, who may have made it to aim the game's writes, is not followed. Where the links
// lead to something that no file of the game's could be, the link itself stands for the file.
class Documents {
 public:
  explicit Documents(std::filesystem::path folder, bool standIn = false);

  const std::filesystem::path& Folder() const { return folder_; }
  // A stand-in folder goes with the run.
  bool IsStandIn() const { return standIn_; }
  // Why the file would not outlast the run once written, as far as can be told without writing
  // it, in words for the player. Nothing if it would.
  std::optional<std::string> WhyNotKept(std::string_view name) const;

  // Nothing if there is no such file. An UnfitFile for one that is not a regular file, or is
  // larger than kLargestFile, so that no device, pipe or socket can hold the game up.
  std::optional<std::string> Read(std::string_view name) const;
  // As ReplaceFile, where its links point, with the leftovers of earlier replacements cleared.
  void Replace(std::string_view name, std::string_view content);
  // Removes the temporary files of replacements that were cut short, but none that a running
  // game is still writing.
  void RemoveLeftovers(std::string_view name) const;
  // Moves the file out of the way, to its name and `suffix`, or that followed by ".2", ".3" and so
  // on, whichever is free. A link to a file stays, and the file goes aside beside itself. Gives
  // the path that it took.
  std::filesystem::path SetAside(std::string_view name, std::string_view suffix);
  // Takes the file for this run, through a lock file beside it wherever its links point, making
  // the folder if need be. Nothing if another run has it. A FileError if no lock can be had.
  std::optional<FileLock> Lock(std::string_view name);
  // Whether the lock of `name` is still `lock`: the lock file may have been removed or replaced,
  // with its folder too, and then another run can have taken a lock of its own.
  bool Holds(std::string_view name, const FileLock& lock) const;

 private:
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path folder_;
  bool standIn_;
};

}  // namespace engine

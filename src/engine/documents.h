#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Its text names the file and says why.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The game writes nothing near this size, so a larger file is none of its own.
inline constexpr std::size_t kLargestFile = std::size_t{16} << 20;

// The folder in which the game keeps its files. Every failure is a FileError. A file that is a
// symbolic link is read and replaced where the link points, and the link stays.
class Documents {
 public:
  explicit Documents(std::filesystem::path folder, bool standIn = false);

  const std::filesystem::path& Folder() const { return folder_; }
  // A stand-in folder goes with the run.
  bool IsStandIn() const { return standIn_; }
  // Whether the file outlasts the run once written, as far as can be told without writing it.
  bool Keeps(std::string_view name) const;

  // Nothing if there is no such file. Refuses one that is not a regular file, or is larger than
  // kLargestFile, so that no device or pipe can hold the game up.
  std::optional<std::string> Read(std::string_view name) const;
  // A crash at any moment leaves either the old content or the new.
  void Replace(std::string_view name, std::string_view content);
  // Removes the temporary files of replacements that were cut short, but none that a running
  // game is still writing.
  void RemoveLeftovers(std::string_view name) const;
  // Moves the file out of the way, to its name and `suffix`, or that followed by ".2", ".3" and so
  // on, whichever is free. A link to a file stays, and the file goes aside beside itself. Gives
  // the path that it took.
  std::filesystem::path SetAside(std::string_view name, std::string_view suffix);

 private:
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path folder_;
  bool standIn_;
};

}  // namespace engine

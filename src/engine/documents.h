#pragma once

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

// The folder in which the game keeps its files. Every failure is a FileError.
class Documents {
 public:
  explicit Documents(std::filesystem::path folder);

  // Nothing if there is no such file.
  std::optional<std::string> Read(std::string_view name) const;
  // A crash at any moment leaves either the old content or the new.
  void Replace(std::string_view name, std::string_view content);
  void Rename(std::string_view from, std::string_view to);

 private:
  std::filesystem::path PathOf(std::string_view name) const;

  std::filesystem::path folder_;
};

}  // namespace engine

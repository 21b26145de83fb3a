#include "engine/documents.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::error_code LastError() { return {errno, std::generic_category()}; }

FileError Failure(std::string_view verb, const fs::path& path, std::error_code error) {
  return FileError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()));
}

std::error_code WriteToDisk(const fs::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  const bool written =
      file &&
      (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? std::error_code() : LastError();
}

// Hastens a rename to the disk. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

Documents::Documents(fs::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> Documents::Read(std::string_view name) const {
  const fs::path path = PathOf(name);
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file && errno == ENOENT) return std::nullopt;
  if (!file) throw Failure("read", path, LastError());

  std::string content;
  std::array<char, BUFSIZ> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  if (std::ferror(file.get())) throw Failure("read", path, LastError());
  return content;
}

void Documents::Replace(std::string_view name, std::string_view content) {
  const fs::path path = PathOf(name);
  // Two running games must not write into one temporary file.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());

  std::error_code error;
  fs::create_directories(folder_, error);
  if (!error) error = WriteToDisk(temporary, content);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    throw Failure("write", path, error);
  }
  SyncFolder(folder_);
}

void Documents::Rename(std::string_view from, std::string_view to) {
  std::error_code error;
  fs::rename(PathOf(from), PathOf(to), error);
  if (error) throw Failure("rename", PathOf(from), error);
  SyncFolder(folder_);
}

fs::path Documents::PathOf(std::string_view name) const {
  if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    throw FileError(fmt::format("\"{}\" is not the name of a file in {}", name, folder_.string()));
  }
  return folder_ / name;
}

}  // namespace engine

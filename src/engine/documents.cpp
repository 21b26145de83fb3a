#include "engine/documents.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/folder_check.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kLockEnd = ".lock";
// What a new file may be, before the umask.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 0777;
// Whoever else could open the lock file could hold the game's saves up.
constexpr mode_t kLockFileMode = 0600;

std::error_code LastError() { return {errno, std::generic_category()}; }

FileError Failure(std::string_view verb, const fs::path& path, std::error_code error) {
  return FileError(fmt::format("cannot {} {}: {}", verb, path.string(), error.message()),
                   PlainWords(error));
}

// The player can clear it away, once told which file it is.
FileError InTheWay(const fs::path& path, std::string_view what) {
  return FileError(fmt::format("cannot lock {}: it {}", path.string(), what),
                   fmt::format("'{}' {} and is in the way", path.string(), what));
}

UnfitFile Refusal(const fs::path& path, std::string reason) {
  return UnfitFile(fmt::format("cannot read {}: {}", path.string(), reason), reason);
}

// No file can lie at a name that leads through a file, or that is too long to be one.
bool NamesNoFile(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

// Whose links may be followed: the player's own, and the system's.
bool IsTrusted(uid_t owner) { return owner == geteuid() || owner == 0; }

// Where a chain of links ends, so that a file goes on being where its links point.
fs::path LinkTarget(fs::path path, std::error_code& error) {
  for (int links = 0;; ++links) {
    struct stat facts {};
    if (lstat(path.c_str(), &facts) != 0) {
      if (!NamesNoFile(errno)) error = LastError();
      return path;
    }
    if (!S_ISLNK(facts.st_mode)) return path;
    if (!IsTrusted(facts.st_uid)) {
      error = std::make_error_code(std::errc::permission_denied);
      return path;
    }
    if (links == kMostLinks) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return path;
    }
    path = path.parent_path() / fs::read_symlink(path, error);
    if (error) return path;
  }
}

// Where the file lies: where its links lead, unless what lies there could be no file of the game's
// (a device, a pipe, a socket or a folder). Then nothing is made beside it, and the file's own name
// is dealt with instead.
fs::path PlaceOf(const fs::path& path, std::error_code& error) {
  fs::path end = LinkTarget(path, error);
  struct stat facts {};
  if (error || end == path || lstat(end.c_str(), &facts) != 0 || S_ISREG(facts.st_mode)) return end;
  return path;
}

fs::path LockOf(const fs::path& file) { return file.string() + std::string(kLockEnd); }

fs::path TemporaryOf(const fs::path& file, pid_t writer) {
  return fmt::format("{}.{}{}", file.string(), writer, kTemporaryEnd);
}

// The process whose replacement of `file` has a temporary file of this name, if it is one.
std::optional<pid_t> WriterOf(std::string_view entry, std::string_view file) {
  const std::size_t head = file.size() + 1;
  if (entry.size() <= head + kTemporaryEnd.size() || !entry.starts_with(file) ||
      entry[file.size()] != '.' || !entry.ends_with(kTemporaryEnd)) {
    return std::nullopt;
  }
  const std::string_view digits = entry.substr(head, entry.size() - head - kTemporaryEnd.size());
  pid_t writer = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), writer);
  // Only as a writer names it: no sign, no leading zero, nothing after, and no more than the
  // system's largest process number.
  constexpr pid_t kLargestPid = 1 << 22;
  if (writer <= 0 || writer > kLargestPid || fmt::format("{}", writer) != digits) {
    return std::nullopt;
  }
  return writer;
}

// This process replaces one file at a time, so a file of its number is left from an earlier one.
bool IsWriting(pid_t writer) {
  return writer != getpid() && (kill(writer, 0) == 0 || errno == EPERM);
}

void RemoveLeftoversOf(const fs::path& file) {
  const std::string name = file.filename().string();
  std::error_code error;
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const auto writer = WriterOf(entry->path().filename().string(), name);
    std::error_code ignored;
    const fs::file_type type = entry->symlink_status(ignored).type();
    // A link of that name is no leftover, but it is in the way all the same.
    if (writer && !IsWriting(*writer) &&
        (type == fs::file_type::regular || type == fs::file_type::symlink)) {
      fs::remove(entry->path(), ignored);
    }
  }
}

// A new file, never one that is there already, nor where a link points. It is never more open
// than `mode`, which the umask may have narrowed.
std::error_code WriteToDisk(const fs::path& path, std::string_view content,
                            std::optional<mode_t> mode) {
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             mode.value_or(kNewFileMode)));
  if (!file.IsOpen() || (mode && fchmod(file.Get(), *mode) != 0)) return LastError();
  while (!content.empty()) {
    const ssize_t count = write(file.Get(), content.data(), content.size());
    if (count < 0 && errno != EINTR) return LastError();
    if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
  }
  return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

// The permissions of the file that a replacement takes the place of, if there is one.
std::optional<mode_t> ModeOf(const fs::path& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
  return facts.st_mode & kPermissionBits;
}

std::error_code RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  if (errno != EINVAL && errno != ENOSYS && errno != EPERM) return LastError();
  // The file system, or a sandbox, cannot refuse by itself.
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) {
    return std::make_error_code(std::errc::file_exists);
  }
  fs::rename(from, to, error);
  return error;
}

// Hastens a rename to the disk. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// The lock file, checked to be a plain file of the player's own. Not open if the player may not
// open it, as after a careless restore.
FileLock OpenLock(const fs::path& path) {
  FileLock lock(open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode));
  if (!lock.IsOpen() && errno == EACCES) return lock;
  if (!lock.IsOpen() && errno == ELOOP) throw InTheWay(path, "is a link");
  if (!lock.IsOpen() && errno == EISDIR) throw InTheWay(path, "is a folder");
  // A socket cannot be opened at all.
  if (!lock.IsOpen() && errno == ENXIO) throw InTheWay(path, "is not a plain file");
  if (!lock.IsOpen()) throw Failure("lock", path, LastError());
  struct stat facts {};
  if (fstat(lock.Get(), &facts) != 0) throw Failure("lock", path, LastError());
  if (!S_ISREG(facts.st_mode)) throw InTheWay(path, "is not a plain file");
  if (facts.st_uid != geteuid()) throw InTheWay(path, "belongs to another user");
  return lock;
}

// Whether another user could have opened the lock file, and so hold it for as long as they like.
// Not where the file system keeps no permissions: a new file would be as open as the old.
bool IsOpenToOthers(const FileLock& lock) {
  struct stat facts {};
  const auto isOpen = [&] {
    return fstat(lock.Get(), &facts) == 0 &&
           (facts.st_mode & kPermissionBits & ~kLockFileMode) != 0;
  };
  return isOpen() && fchmod(lock.Get(), kLockFileMode) == 0 && !isOpen();
}

// A run of the game's that holds the old file finds out before it saves again.
void RenewLock(const fs::path& path) {
  RemoveLeftoversOf(path);
  const fs::path temporary = TemporaryOf(path, getpid());
  std::error_code error = WriteToDisk(temporary, "", kLockFileMode);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    throw Failure("lock", path, error);
  }
}

}  // namespace

void ReplaceFile(const fs::path& path, std::string_view content) {
  std::error_code error;
  const fs::path place = PlaceOf(path, error);
  if (error) throw Failure("write", path, error);
  // Two running games must not write into one temporary file.
  const fs::path temporary = TemporaryOf(place, getpid());
  error = WriteToDisk(temporary, content, ModeOf(place));
  if (!error) fs::rename(temporary, place, error);
  if (error) {
    unlink(temporary.c_str());
    throw Failure("write", place, error);
  }
  SyncFolder(place.parent_path());
}

std::string PlainWords(std::error_code error) {
  struct Words {
    std::errc error;
    std::string_view words;
  };
  static constexpr std::array<Words, 9> kWords{{
      {std::errc::permission_denied, "permission denied"},
      {std::errc::operation_not_permitted, "permission denied"},
      {std::errc::too_many_symbolic_link_levels, "too many links"},
      {std::errc::filename_too_long, "the name is too long"},
      {std::errc::no_space_on_device, "the disk is full"},
      {std::errc::file_too_large, "the file would pass the limit set on the size of files"},
      {std::errc::read_only_file_system, "the folder is read-only"},
      {std::errc::io_error, "the disk could not be read or written"},
      {std::errc::file_exists, "something that the game did not make is in the way"},
  }};
  for (const Words& words : kWords) {
    if (error == words.error) return std::string(words.words);
  }
  // EDQUOT has no name of its own in <system_error>.
  if (error.value() == EDQUOT) return "the disk is full";
  std::string message = error.message();
  if (!message.empty()) message[0] = static_cast<char>(std::tolower(message[0]));
  return message;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  const Descriptor dropped(std::exchange(descriptor_, std::exchange(other.descriptor_, -1)));
  return *this;
}

Descriptor::~Descriptor() {
  if (IsOpen()) close(descriptor_);
}

Documents::Documents(fs::path folder, bool standIn)
    : folder_(std::move(folder)), standIn_(standIn) {}

std::optional<std::string> Documents::WhyNotKept(std::string_view name) const {
  if (standIn_) return "the folder goes when the game ends";
  if (auto why = WhyNotAFolder(folder_)) return why;
  std::error_code error;
  const fs::path file = PlaceOf(PathOf(name), error);
  if (error) return PlainWords(error);
  // The folder may yet be made, in the nearest one that is there.
  fs::path existing = file.parent_path();
  while (!fs::exists(existing, error) && existing.has_relative_path()) {
    existing = existing.parent_path();
  }
  if (existing.empty()) existing = ".";
  if (access(existing.c_str(), W_OK | X_OK) != 0) return PlainWords(LastError());
  return std::nullopt;
}

std::optional<std::string> Documents::Read(std::string_view name) const {
  std::error_code error;
  const fs::path path = PlaceOf(PathOf(name), error);
  if (error) throw Failure("read", PathOf(name), error);
  // A socket cannot even be opened.
  if (struct stat facts{}; lstat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode)) {
    throw Refusal(path, "it is not a regular file");
  }
  // Without waiting for a writer, a named pipe opens and can be refused.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!file.IsOpen() && NamesNoFile(errno)) return std::nullopt;
  if (!file.IsOpen()) throw Failure("read", path, LastError());
  struct stat facts {};
  if (fstat(file.Get(), &facts) != 0) throw Failure("read", path, LastError());
  if (!S_ISREG(facts.st_mode)) throw Refusal(path, "it is not a regular file");

  std::string content;
  std::array<char, BUFSIZ> block;
  while (content.size() <= kLargestFile) {
    const ssize_t count = read(file.Get(), block.data(), block.size());
    if (count == 0) return content;
    if (count > 0) {
      content.append(block.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      throw Failure("read", path, LastError());
    }
  }
  throw Refusal(path, fmt::format("it is larger than {} MiB", kLargestFile >> 20));
}

void Documents::Replace(std::string_view name, std::string_view content) {
  std::error_code error;
  const fs::path path = PlaceOf(PathOf(name), error);
  if (!error) error = MakeFolders(folder_);
  if (error) throw Failure("write", path, error);
  RemoveLeftoversOf(path);
  ReplaceFile(path, content);
}

void Documents::RemoveLeftovers(std::string_view name) const {
  std::error_code error;
  const fs::path file = PlaceOf(PathOf(name), error);
  if (!error) RemoveLeftoversOf(file);
}

fs::path Documents::SetAside(std::string_view name, std::string_view suffix) {
  std::error_code error;
  fs::path source = PlaceOf(PathOf(name), error);
  if (error) source = PathOf(name);
  for (int number = 1;; ++number) {
    const fs::path kept = fmt::format("{}{}{}", source.string(), suffix,
                                      number == 1 ? "" : fmt::format(".{}", number));
    error = RenameWithoutReplacing(source, kept);
    if (error == std::errc::file_exists) continue;
    if (error) throw Failure("move aside", source, error);
    SyncFolder(source.parent_path());
    // Without the turns that the links took, for whoever is told where it is.
    const fs::path folder = fs::canonical(kept.parent_path(), error);
    return error ? kept : folder / kept.filename();
  }
}

std::optional<FileLock> Documents::Lock(std::string_view name) {
  std::error_code error;
  const fs::path file = PlaceOf(PathOf(name), error);
  if (!error) error = MakeFolders(folder_);
  if (error) throw Failure("lock", file, error);
  const fs::path path = LockOf(file);
  FileLock lock = OpenLock(path);
  if (!lock.IsOpen() || IsOpenToOthers(lock)) {
    RenewLock(path);
    lock = OpenLock(path);
  }
  if (!lock.IsOpen()) {
    throw Failure("lock", path, std::make_error_code(std::errc::permission_denied));
  }
  if (flock(lock.Get(), LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw Failure("lock", path, LastError());
}

bool Documents::Holds(std::string_view name, const FileLock& lock) const {
  std::error_code error;
  const fs::path file = PlaceOf(PathOf(name), error);
  struct stat held {};
  struct stat named {};
  return !error && fstat(lock.Get(), &held) == 0 && lstat(LockOf(file).c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

fs::path Documents::PathOf(std::string_view name) const {
  if (name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos) {
    throw FileError(fmt::format("\"{}\" is not the name of a file in {}", name, folder_.string()));
  }
  return folder_ / name;
}

}  // namespace engine

#include "tools/drive/scratch_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <system_error>

namespace drive {
namespace {

// A closed pipe ends a run whose states go to `head`, say.
constexpr std::array<int, 4> kEndings{SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Where the handler tells the waiter of a signal. A handler can reach nothing but a global.
std::atomic<int> told{-1};

void Tell(int signal) {
  const int saved = errno;
  const auto number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = write(told.load(), &number, 1);
  errno = saved;
}

sigset_t Endings() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndings) sigaddset(&set, signal);
  return set;
}

// Holds the signals back from this thread, and from the threads that it starts, while it lives.
class HeldBack {
 public:
  HeldBack() {
    const sigset_t endings = Endings();
    pthread_sigmask(SIG_BLOCK, &endings, &earlier_);
  }
  HeldBack(const HeldBack&) = delete;
  HeldBack& operator=(const HeldBack&) = delete;
  ~HeldBack() { pthread_sigmask(SIG_SETMASK, &earlier_, nullptr); }

 private:
  sigset_t earlier_{};
};

// Cleans up for a signal, and lets it end the program; or returns when the pipe closes. The folder
// goes here, and not in the handler, which may do almost nothing.
void Wait(int heard, const std::filesystem::path& folder) {
  unsigned char number = 0;
  if (read(heard, &number, 1) != 1) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(number);
}

}  // namespace

ScratchFolder::ScratchFolder() {
  // The waiter must know of the folder before any signal can come.
  const HeldBack heldBack;
  folder_.emplace();
  std::array<int, 2> pipe{};
  if (pipe2(pipe.data(), O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
  }
  heard_ = pipe[0];
  told = pipe[1];
  waiter_ = std::thread(Wait, heard_, folder_->Path());

  struct sigaction telling {};
  telling.sa_handler = Tell;
  telling.sa_flags = SA_RESTART;
  sigemptyset(&telling.sa_mask);
  for (std::size_t at = 0; at < kEndings.size(); ++at) {
    sigaction(kEndings[at], nullptr, &earlier_[at]);
    if (earlier_[at].sa_handler == SIG_DFL) sigaction(kEndings[at], &telling, nullptr);
  }
}

ScratchFolder::~ScratchFolder() {
  // A signal from here on does what it did before, once the folder is gone.
  const HeldBack heldBack;
  folder_.reset();
  for (std::size_t at = 0; at < kEndings.size(); ++at) {
    sigaction(kEndings[at], &earlier_[at], nullptr);
  }
  close(told.exchange(-1));
  waiter_.join();
  close(heard_);
}

}  // namespace drive

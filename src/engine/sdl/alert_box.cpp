#include "engine/sdl/alert_box.h"

#include <SDL_syswm.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/alert_lines.h"
#include "engine/alert_program.h"
#include "engine/sdl/handles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr char kProgram[] = "orvinal-alert";
// Where the program lies from the executable's folder once installed. In a build it lies beside it.
constexpr char kInstalledFolder[] = "../libexec/orvinal";
// How soon a request to quit takes the box away.
constexpr int kPollMilliseconds = 50;

// SDL's box on X11 draws each line of its message whole, in the first font of this pattern that the
// server has, and is as wide as the widest line and these margins.
constexpr char kBoxFont[] = "-*-*-medium-r-normal--*-120-*-*-*-*-*-*";
constexpr int kBoxMargins = 30;
// Lines of 40 to 72 letters of the alphabet read easily.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr int kFewestLetters = 40;
constexpr int kMostLetters = 72;

// The program's arguments after its name. The parent is an X window's number, or empty.
enum Argument { kTitle = 1, kMessage, kButton, kParent, kArgumentCount };

std::optional<fs::path> FindProgram() {
  const TextHandle base(SDL_GetBasePath());
  if (!base) return std::nullopt;
  const fs::path folder = base.get();
  for (const fs::path& file : {folder / kProgram, folder / kInstalledFolder / kProgram}) {
    if (access(file.c_str(), X_OK) == 0) return file;
  }
  return std::nullopt;
}

std::string NativeWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return std::to_string(info.info.x11.window);
}

// The box's process leads a group of its own, so that the process which SDL starts to show the box
// in ends with it.
std::optional<pid_t> Start(const fs::path& program, std::vector<std::string> arguments) {
  std::vector<char*> pointers(arguments.size() + 1, nullptr);
  std::ranges::transform(arguments, pointers.begin(),
                         [](std::string& text) { return text.data(); });

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t id = 0;
  const int error =
      posix_spawn(&id, program.c_str(), nullptr, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error == 0 ? std::optional(id) : std::nullopt;
}

// SDL's own handlers turn SIGTERM and SIGINT into a request to quit when the events are pumped.
bool QuitIsRequested() {
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_QUIT);
}

// The box is shown by a process that SDL starts, in this one's group.
void EndTheBox(int) { kill(0, SIGKILL); }

AlertEnd WaitFor(pid_t box) {
  for (;; SDL_Delay(kPollMilliseconds)) {
    if (QuitIsRequested()) {
      kill(-box, SIGKILL);
      while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
      }
      return AlertEnd::kQuit;
    }
    int status = 0;
    if (const pid_t ended = waitpid(box, &status, WNOHANG); ended != 0) {
      const bool closed = ended == box && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
      return closed ? AlertEnd::kClosed : AlertEnd::kUnseen;
    }
  }
}

// The font of SDL's box, measured as the box measures it.
class BoxFont {
 public:
  explicit BoxFont(Display* display) : display_(display) {
    char** missing = nullptr;
    int missingCount = 0;
    char* fallback = nullptr;
    fonts_ = XCreateFontSet(display, kBoxFont, &missing, &missingCount, &fallback);
    if (missing) XFreeStringList(missing);
  }
  BoxFont(const BoxFont&) = delete;
  BoxFont& operator=(const BoxFont&) = delete;
  ~BoxFont() {
    if (fonts_) XFreeFontSet(display_, fonts_);
  }

  bool IsThere() const { return fonts_ != nullptr; }
  int Width(std::string_view text) const {
    XRectangle ink;
    XRectangle logical;
    Xutf8TextExtents(fonts_, text.data(), static_cast<int>(text.size()), &ink, &logical);
    return logical.width;
  }

 private:
  Display* display_;
  XFontSet fonts_;
};

int ScreenWidth(SDL_Window* window) {
  SDL_Rect screen;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &screen) != 0) {
    return std::numeric_limits<int>::max();
  }
  return screen.w;
}

// Wide enough to read easily, not much wider than the game's window, never wider than the screen.
int LineWidth(const BoxFont& font, SDL_Window* parent) {
  int window = 0;
  SDL_GetWindowSize(parent, &window, nullptr);
  const int letter = font.Width(kLetters) / static_cast<int>(kLetters.size());
  const int wanted =
      std::clamp(window - kBoxMargins, kFewestLetters * letter, kMostLetters * letter);
  return std::min(wanted, ScreenWidth(parent) - kBoxMargins);
}

// The other systems' boxes break their lines themselves.
std::string FittedMessage(const char* message, SDL_Window* parent) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!parent || !SDL_GetWindowWMInfo(parent, &info) || info.subsystem != SDL_SYSWM_X11) {
    return message;
  }
  const BoxFont font(info.info.x11.display);
  if (!font.IsThere()) return message;
  return BreakIntoLines(message, LineWidth(font, parent),
                        [&font](std::string_view text) { return font.Width(text); });
}

}  // namespace

AlertEnd ShowAlertBox(const Alert& alert, SDL_Window* parent) {
  const std::optional<fs::path> program = FindProgram();
  if (!program) return AlertEnd::kUnseen;
  const std::optional<pid_t> box =
      Start(*program, {kProgram, alert.title, alert.message, alert.button, NativeWindow(parent)});
  if (!box) return AlertEnd::kUnseen;

  const AlertEnd end = WaitFor(*box);
  // A key let go of while the box had the keyboard would be held for ever, and what was pressed
  // on the game behind the box was not meant for it.
  SDL_ResetKeyboard();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
  return end;
}

int RunAlertProgram(int argc, char** argv) {
  // It runs only as the game starts it, at the head of a group of its own.
  if (argc != kArgumentCount || getpgrp() != getpid()) return EXIT_FAILURE;
  // Nothing is left on the screen once the game is gone, however it went.
  const pid_t game = getppid();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, EndTheBox);
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != game) return EXIT_FAILURE;
  // SDL's box takes the font for the user's language, and so does its measure here.
  std::setlocale(LC_ALL, "");
  // Stands for the game's window here, so that the box is kept above it.
  std::optional<Subsystem> video;
  Handle<SDL_Window, SDL_DestroyWindow> parent;
  if (*argv[kParent]) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    video.emplace(SDL_INIT_VIDEO);
    const auto number = static_cast<std::uintptr_t>(std::strtoull(argv[kParent], nullptr, 10));
    parent.reset(SDL_CreateWindowFrom(reinterpret_cast<void*>(number)));
  }

  const std::string message = FittedMessage(argv[kMessage], parent.get());
  const SDL_MessageBoxButtonData button{
      .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
      .text = argv[kButton]};
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                               .window = parent.get(),
                               .title = argv[kTitle],
                               .message = message.c_str(),
                               .numbuttons = 1,
                               .buttons = &button};
  int pressed = 0;
  return SDL_ShowMessageBox(&box, &pressed) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace engine

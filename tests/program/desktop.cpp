/*
 * Gives tests a virtual X display of their own, sends it mouse, key and close events, and reads
 * its windows and pixels back. The constructor starts the server and opens the connection that
 * every other method uses. Click and FindPixels convert between game units and pixels with the
 * same zoom and corner, so a position found can be clicked as it is.
 */
#include "desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace program {
namespace {

// The screen shows 576 x 320 game units at zoom 2, starting 48 units left of the content's origin.
constexpr int kWidth = 1152;
constexpr int kHeight = 640;
constexpr double kZoom = 2;
constexpr engine::Vec2 kTopLeft{-48, 0};

}  // namespace

// With -displayfd 1 the server picks a free display and writes its number to standard output.
// Errors are sent elsewhere so that they cannot mix with the number, and exec puts the server in
// the shell's place, leaving one process to manage.
Desktop::Desktop()
    : server_(fmt::format("sh -c 'exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 2>/dev/null'",
                          kWidth, kHeight)) {
  // The newline ends the number; reading earlier could catch only some of its digits.
  if (Eventually([this] { return server_.HasSaid("\n"); })) {
    name_ = fmt::format(":{}", std::stoi(server_.Output()));
    display_ = XOpenDisplay(name_.c_str());
  }
  if (!display_) throw std::runtime_error("Xvfb did not start");
}

Desktop::~Desktop() { XCloseDisplay(display_); }

void Desktop::Click(engine::Vec2 position) {
  // For example, {100, 100} becomes pixel (296, 200).
  const engine::Vec2 pixel = (position - kTopLeft) * kZoom;
  XTestFakeMotionEvent(display_, 0, static_cast<int>(pixel.x), static_cast<int>(pixel.y), 0);
  XTestFakeButtonEvent(display_, Button1, True, 0);
  XTestFakeButtonEvent(display_, Button1, False, 0);
  // Waits until the server has processed the events, not until the game has reacted to them.
  XSync(display_, False);
}

void Desktop::SetKey(const char* name, bool down) {
  // Without a window manager nothing else assigns the focus, and key events go to the window that
  // has it.
  XSetInputFocus(display_, GameWindow(), RevertToPointerRoot, CurrentTime);
  XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, XStringToKeysym(name)), down, 0);
  XSync(display_, False);
}

// Sends the message a window manager sends for its close button, so the game can shut down by
// itself.
void Desktop::CloseWindow() {
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = GameWindow(),
                           .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  XSendEvent(display_, event.xclient.window, False, NoEventMask, &event);
  XSync(display_, False);
}

int Desktop::CountWindows() const {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  int shown = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes)) {
      // Counts only windows that are mapped, since a program may also create hidden ones.
      shown += attributes.map_state == IsViewable;
    }
  }
  XFree(children);
  return shown;
}

std::vector<engine::Vec2> Desktop::FindPixels(const std::function<bool(engine::Color)>& matches) {
  XImage* image =
      XGetImage(display_, DefaultRootWindow(display_), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  std::vector<engine::Vec2> found;
  // Steps by the zoom, which samples one pixel per game unit. Results come row by row from the
  // top.
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // Red, green and blue take 8 bits each from the top down: 0xFF8000 gives 255, 128 and 0.
      const auto part = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
      if (!matches({part(16), part(8), part(0)})) continue;
      found.push_back(engine::Vec2(x, y) / kZoom + kTopLeft);
    }
  }
  XDestroyImage(image);
  return found;
}

// With no window manager, it is the window under the pointer.
unsigned long Desktop::GameWindow() {
  Window root = 0;
  Window child = 0;
  int place = 0;
  unsigned buttons = 0;
  // The child is None when the pointer is over the bare background, so SetKey and CloseWindow need
  // it to be over the game. The coordinates are not used and share one variable.
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &place, &place, &place,
                &place, &buttons);
  return child;
}

}  // namespace program

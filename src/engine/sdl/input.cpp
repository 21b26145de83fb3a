/*
 * Turns SDL's events into touches, keys and application events for the runner. The left mouse
 * button plays the finger: a press on the screen begins a touch, and motion and release count only
 * while touch_ holds its last place. Mouse positions pass through the letter box into content
 * coordinates first.
 */
#include "engine/sdl/input.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/viewport.h"

namespace engine {
namespace {

std::string NameOf(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
  std::string name = SDL_GetKeyName(key);
  SDL_strlwr(name.data());
  return name;
}

}  // namespace

Input::Input(Runner& runner, const Video& video, const Box& screen)
    : runner_(runner), video_(video), screen_(screen) {}

// Reads the keys' present state, not events. Opposite keys cancel out, so the right arrow with A
// gives 0, and down is positive.
Vec2 Input::SteeringKeys() {
  const Uint8* const down = SDL_GetKeyboardState(nullptr);
  const auto held = [down](SDL_Scancode arrow, SDL_Scancode letter) {
    return down[arrow] || down[letter] ? 1 : 0;
  };
  return {held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
          held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) - held(SDL_SCANCODE_UP, SDL_SCANCODE_W)};
}

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button);
    case SDL_MOUSEMOTION:
      return ContinueTouch(TouchPhase::kMoved, ToContent(event.motion.x, event.motion.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its press, but listeners get it once.
      if (event.key.repeat) return;
      return runner_.SendKey({NameOf(event.key.keysym.sym), event.key.state == SDL_PRESSED});
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_APP_LOWMEMORY:
      return runner_.SendMemoryWarning();
    case SDL_QUIT:
      return Close();
  }
}

void Input::HandleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 position = ToContent(event.x, event.y);
  if (event.state == SDL_RELEASED) return ContinueTouch(TouchPhase::kEnded, position);

  // A touch still open at a new press is cancelled first, so that no two overlap.
  CancelTouch();
  if (!screen_.Contains(position)) return;
  touch_ = position;
  runner_.SendTouch(TouchPhase::kBegan, position);
}

void Input::HandleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
    CancelTouch();
    minimised_ = true;
  } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
    minimised_ = false;
  }
}

void Input::Close() {
  // Listeners hear of the exit before the engine is told to end.
  runner_.SendApplicationEvent(ApplicationEvent::kExit);
  runner_.GetEngine().Exit(EXIT_SUCCESS);
}

// A touch that leaves the screen stays on its edge, as a finger would.
void Input::ContinueTouch(TouchPhase phase, Vec2 position) {
  if (!touch_) return;
  const Vec2 low = screen_.Corner();
  const Vec2 high = low + screen_.size;
  // On a screen from 0 to 320 across, a drag to 350 is sent as 320.
  position = {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y)};
  // Settled before the send. Any phase but a move ends the touch, so later motion is dropped until
  // the next press.
  touch_ = phase == TouchPhase::kMoved ? std::optional(position) : std::nullopt;
  runner_.SendTouch(phase, position);
}

void Input::CancelTouch() {
  if (touch_) ContinueTouch(TouchPhase::kCancelled, *touch_);
}

Vec2 Input::ToContent(int x, int y) const {
  return LetterBox(screen_, video_.Size()).ToInner({x, y});
}

}  // namespace engine

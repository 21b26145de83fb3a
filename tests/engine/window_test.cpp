/*
 * Runs a real window on SDL's dummy drivers, feeds it through SDL's own event queue, and compares
 * what the engine's listeners and SDL_mixer report. A test calls Open first, then queues events or
 * plays sounds, and runs frames where the window has to take the events in. The fixture owns the
 * window, so the Engine reference from Open is good until the next Open or the end of the test.
 */
#include "engine/window.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "support/folders.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A real window on drivers that need no hardware.
class Windowed : public testing::Test {
 protected:
  Engine& Open(const char* videoDriver = "dummy", const char* audioDriver = "dummy") {
    // SDL would join the desktop's message bus, whose library leaks.
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // Override priority is needed because SDL otherwise lets an environment variable of the same
    // name win over a hint set in code.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // Emplacing destroys a window that is already there before it builds the new one. If the
    // constructor throws, the optional stays empty and Open can be called again.
    window.emplace(EngineOptions{.assets = support::AssetFolder()}, WindowOptions{"Test"});
    return window->GetEngine();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void PushButton(Uint8 state, int x, int y) {
    const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
  }
  static void PushMove(int x, int y) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
  }
  static void PushWindow(Uint8 event) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = event}});
  }

  std::optional<Window> window;
};

TEST_F(Windowed, TheMouseTouchesOnlyWhileItsButtonIsDown) {
  std::vector<std::pair<TouchPhase, Vec2>> touches;
  const auto listener = Open().onTouch.Listen(
      [&](const Touch& touch) { touches.emplace_back(touch.phase, touch.position); });
  // All five events wait in the queue until the one frame below. The moves before the press and
  // after the release must leave no touch.
  PushMove(10, 10);
  PushButton(SDL_PRESSED, 96, 100);
  PushMove(5000, 200);
  PushButton(SDL_RELEASED, 576, 320);
  PushMove(10, 10);
  window->RunFrames(1);
  // A point is two pixels wide and x starts 96 pixels in: the press at (96, 100) becomes (0, 50)
  // and the release at (576, 320) becomes (240, 160). The move to x = 5000 is held at 528, which
  // is pixel 1152.
  EXPECT_THAT(touches, ElementsAre(std::pair(TouchPhase::kBegan, Vec2(0, 50)),
                                   std::pair(TouchPhase::kMoved, Vec2(528, 100)),
                                   std::pair(TouchPhase::kEnded, Vec2(240, 160))));
}

TEST_F(Windowed, MinimisingSuspendsAndClosingExits) {
  using enum ApplicationEvent;
  Engine& engine = Open();
  std::vector<ApplicationEvent> events;
  std::vector<double> times;
  // Each event queues the SDL event that leads to the next one, so the whole sequence drives
  // itself and Run returns after the quit.
  const auto listener = engine.onApplication.Listen([&](ApplicationEvent event) {
    events.push_back(event);
    times.push_back(engine.clock.Now());
    if (event == kStart) PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    if (event == kSuspend) PushWindow(SDL_WINDOWEVENT_RESTORED);
    if (event == kResume) Push({.type = SDL_QUIT});
  });
  EXPECT_TRUE(engine.audio.Play(engine.audio.Load("sound-win.mp3"), {}));

  EXPECT_EQ(window->Run(), 0);
  ASSERT_THAT(events, ElementsAre(kStart, kSuspend, kResume, kExit));
  // The clock stands still between suspending and resuming, so both listeners' readings are equal
  // to the last bit.
  EXPECT_EQ(times[1], times[2]);
}

TEST_F(Windowed, MusicIsStreamedAndObeysItsOwnChannelAlone) {
  Audio& audio = Open().audio;
  const int music = audio.Play(audio.Load("sound-menu.mp3"), {.loop = true, .volume = 0.5}).value();
  // An argument of -1 asks for the volume without changing it. Likewise, Mix_Playing(-1) counts
  // the channels that are playing.
  const int volume = Mix_VolumeMusic(-1);
  // This sound loops too and still goes to a mixer channel, whereas the challenge sound below is
  // streamed without looping, so looping is not what decides.
  audio.Play(audio.Load("sound-win.mp3"), {.loop = true});
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), volume);

  audio.SetVolume(music, 0.25);
  // Going from 0.5 to 0.25 halves the mixer's volume, which shows that the handle from Play
  // reaches the music stream.
  EXPECT_EQ(Mix_VolumeMusic(-1), volume / 2);
  audio.PauseAll();
  EXPECT_TRUE(Mix_PausedMusic());
  audio.StopAll();
  EXPECT_FALSE(Mix_PlayingMusic());
  // Music that starts after PauseAll and StopAll must not inherit the pause.
  audio.Play(audio.Load("sound-challenge.mp3"), {});
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

TEST_F(Windowed, NeedsADisplayButNoSoundDevice) {
  // SDL has no video driver called "none", so opening the window fails.
  EXPECT_THROW(Open("none"), StartError);

  // Capturing starts before Open, so warnings from opening, playing and running the frame all
  // count. The pattern must match the whole text and allows one line break, hence exactly one
  // warning.
  testing::internal::CaptureStderr();
  Engine& engine = Open("dummy", "none");
  EXPECT_TRUE(engine.audio.Play(engine.audio.Load("sound-win.mp3"), {}));
  window->RunFrames(1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Warning[^\n]*\n"));
}

}  // namespace
}  // namespace engine

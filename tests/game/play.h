#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/headless.h"
#include "game/game.h"
#include "game/scene.h"
#include "support/folders.h"

namespace game {

struct PlayOptions {
  engine::DeviceProfile device = engine::DeviceProfile::kAndroid;
  bool simulator = false;
  std::uint64_t seed = 1;
  GameOptions game;
  std::filesystem::path documents;  // A fresh folder unless given.
  bool standInDocuments = false;
};

// The real game on a virtual clock, run to the end of start-up. It fails the test if a callback
// fails, if anything goes to standard error, or if a placeholder is on screen after a frame.
class Play {
 public:
  explicit Play(const PlayOptions& options = {});
  ~Play();

  void Frames(int count);
  // False if it is still not so after that many frames.
  bool FramesUntil(const std::function<bool()>& done, int limit);
  // Runs until the scene is current and its fade is over. False if that takes too long.
  bool WaitFor(std::string_view scene, int limit = 60);

  // Taps the middle of an item, which must be on screen.
  void Tap(std::string_view id);
  // Taps a button, and waits for the scene that it must lead to.
  void Follow(std::string_view button, std::string_view scene);
  // Goes straight into a challenge, as its intro would.
  void Enter(std::string_view challenge, int level);

  std::string CurrentScene() const { return nerth.Scene.GetCurrent(); }
  bool IsFading() const { return nerth.State().config.isLoadingSceneTransition; }
  Point At(std::string_view id) const { return nerth.Position.Get(id).value(); }
  // Give or take the rounding of a move.
  bool StandsAt(std::string_view id, Point place) const { return Length(At(id) - place) < 0.01; }
  std::string Text(std::string_view id) const { return nerth.Text.Get(id).value(); }
  bool Shows(std::string_view id) const;
  bool ShowsWin() const { return CurrentScene() == "endgame" && Shows("menuWin"); }
  bool ShowsLoss() const { return CurrentScene() == "endgame" && Shows("menuOver"); }
  // The volume at which a sound file plays, if it does.
  std::optional<double> Volume(std::string_view file) const;

 private:
  void ExpectNoPlaceholder() const;

  support::TemporaryFolder folder_;

 public:
  engine::Headless device;

 private:
  Game game_;

 public:
  nerth::NerthAPI& nerth = game_.nerth;
  Global& global = game_.global;
};

}  // namespace game

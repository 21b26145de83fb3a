/*
 * Runs the whole game on a simulated device and gives tests the means to step frames, tap objects
 * and ask what shows or sounds. Waiting and following a button go through Frames, so the check for
 * placeholder pictures covers each frame they run. Problems recorded along the way surface when
 * the object is destroyed.
 */
#include "play.h"

#include <gmock/gmock.h>

#include <cmath>

#include "game/challenges.h"
#include "game/config.h"

namespace game {
namespace {

// Touching edges do not overlap. With no size it asks whether a point is on screen.
bool Overlaps(const nerth::ScreenInfo& screen, Point center, nerth::Size size) {
  return std::abs(center.x - screen.center.x) < (screen.x + size.x) / 2 &&
         std::abs(center.y - screen.center.y) < (screen.y + size.y) / 2;
}

}  // namespace

// The device comes before the game, which is built on its engine.
Play::Play(const PlayOptions& options)
    : device({.content = application,
              .device = options.device,
              .simulator = options.simulator,
              .assets = support::AssetFolder(),
              .documents = options.documents.empty() ? folder_.Path() : options.documents,
              .standInDocuments = options.standInDocuments,
              .seed = options.seed}),
      game_(device.GetEngine(), options.game) {
  // Start-up lingers for three seconds over anything that fails to load.
  EXPECT_TRUE(device.RunUntil([this] { return game_.HasStarted(); }, 2000));
}

Play::~Play() {
  EXPECT_EQ(nerth.State().core.dispatcher.LastFailure(), "");
  // A test that provokes errors must empty the record before this runs.
  EXPECT_THAT(device.Recorded().errors, testing::IsEmpty());
}

void Play::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    // Single steps catch a placeholder that shows for just one frame.
    device.RunFrames(1);
    ExpectNoPlaceholder();
  }
}

bool Play::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int frame = 0; frame < limit; ++frame) {
    if (done()) return true;
    Frames(1);
  }
  // The last frame may have brought it about, so the condition is tested once more.
  return done();
}

bool Play::WaitFor(std::string_view scene, int limit) {
  return FramesUntil([&] { return CurrentScene() == scene && !IsFading(); }, limit);
}

void Play::Tap(std::string_view id) {
  ASSERT_TRUE(Shows(id)) << id << " is not on screen in " << CurrentScene();
  device.Tap(At(id));
}

void Play::Follow(std::string_view button, std::string_view scene) {
  Tap(button);
  ASSERT_TRUE(WaitFor(scene)) << button << " led to " << CurrentScene();
}

void Play::Enter(std::string_view challenge, int level) {
  // The name must be that of a known challenge, as the result is used unchecked.
  global.world = FindChallenge(challenge)->world;
  global.level = level;
  ASSERT_TRUE(nerth.Scene.Load(challenge));
}

bool Play::Shows(std::string_view id) const {
  const auto position = nerth.Position.Get(id);
  // Only the centre counts: an object that merely reaches into the screen is not shown, and could
  // not be tapped there.
  return position && Overlaps(nerth.Game.GetScreen(), *position, {});
}

std::optional<double> Play::Volume(std::string_view file) const {
  for (const engine::PlayingSound& sound : nerth.Engine().audio.Playing()) {
    if (sound.file == file) return sound.volume;
  }
  return std::nullopt;
}

void Play::ExpectNoPlaceholder() const {
  const nerth::ScreenInfo screen = nerth.Game.GetScreen();
  for (const auto& [id, object] : nerth.State().core.objects) {
    // Here the size does count, since even a corner of a placeholder would be seen.
    if (!Overlaps(screen, object.position, object.size)) continue;
    ASSERT_TRUE(dynamic_cast<const engine::Picture*>(&object.CurrentNode()))
        << id << " is a placeholder in " << CurrentScene();
  }
}

}  // namespace game

/*
 * Plays the game at random from a fixed seed on each device profile and checks that nothing fails
 * and nothing is left behind. After every 150 random acts the player has to find its way back to
 * the main menu, where the counts of display objects, bodies, timers and textures must equal those
 * taken after start-up. The counts can only be compared there, with all fades over, because other
 * scenes hold resources of their own. The frames played are summed up along the way and decide
 * when the run ends.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "game/challenges.h"
#include "play.h"

namespace game {
namespace {

using engine::DeviceProfile;
using engine::TouchPhase;

// Enough for a switch that has been asked for to be over.
constexpr int kFadeFrames = 20;

// For each profile. ORVINAL_ENDURANCE_FRAMES asks for a longer run.
int FramesToRun() {
  // A value that does not begin with a number makes std::stoi throw, which fails the test.
  const char* wish = std::getenv("ORVINAL_ENDURANCE_FRAMES");
  return wish ? std::stoi(wish) : 30'000;
}

// A player with no plan and quick fingers.
class Monkey {
 public:
  Monkey(Play& play, std::uint64_t seed) : play_(play), random_(seed) {}

  int FramesPlayed() const { return frames_; }

  void DoSomething() {
    const std::pair<int, void (Monkey::*)()> habits[] = {
        {30, &Monkey::TapAnywhere}, {25, &Monkey::TapSomething}, {10, &Monkey::Drag},
        {28, &Monkey::Tilt},        {4, &Monkey::Suspend},       {3, &Monkey::LoadAnyScene}};
    // The percentages must add up to 100, or the highest draws would do nothing. A draw of 60 goes
    // to 30, then 5, then -5, and so picks Drag.
    int draw = random_.Between(1, 100);
    for (const auto& [percent, habit] : habits) {
      draw -= percent;
      if (draw > 0) continue;
      (this->*habit)();
      break;
    }
    // A wait of 0 lets two acts fall into the same frame.
    Wait(random_.Between(0, 20));
  }

  // By the ways out that the game offers. The puzzles that have none are lost by tapping about.
  bool FindMainMenu() {
    // The last act may have asked for a scene switch, so the current scene means nothing until
    // that is over.
    Wait(kFadeFrames);
    for (int tries = 0; tries < 200 && play_.CurrentScene() != "mainmenu"; ++tries) {
      // The order is a preference: a way out is taken before a pause button, which only helps to
      // reach one.
      if (!TapFirstOf({"menu", "back", "continue", "pause"})) TapSomething();
      Wait(kFadeFrames);
    }
    // The scene is read again after one more wait, so that a main menu already being left does not
    // count as found.
    Wait(kFadeFrames);
    return play_.CurrentScene() == "mainmenu";
  }

 private:
  void Wait(int frames) {
    play_.Frames(frames);
    frames_ += frames;
  }

  template <typename Items>
  const auto& AnyOf(const Items& items) {
    // Both bounds can be drawn, hence the - 1. The items must not be empty, and they must outlive
    // the reference returned.
    return items[random_.Between(0, static_cast<int>(std::size(items)) - 1)];
  }

  Point Anywhere() {
    // The range goes 48 beyond the sides of the 480 by 320 screen and 18 beyond its top and
    // bottom, so some taps land in the margins that only certain devices show.
    const int x = random_.Between(-48, 528);
    return {x, random_.Between(-18, 338)};
  }

  // The ids are copied, so a tap that removes objects cannot upset the list being used.
  nerth::Ids Touchable() const {
    nerth::Ids ids;
    for (const auto& [id, object] : play_.nerth.State().core.objects) {
      if (object.onTouch && play_.Shows(id)) ids.push_back(id);
    }
    return ids;
  }

  bool TapFirstOf(std::initializer_list<std::string_view> beginnings) {
    const nerth::Ids ids = Touchable();
    // Beginnings form the outer loop, so an earlier one wins whatever the order of the objects.
    for (const std::string_view beginning : beginnings) {
      for (const std::string& id : ids) {
        if (!id.starts_with(beginning)) continue;
        play_.Tap(id);
        return true;
      }
    }
    return false;
  }

  void TapAnywhere() { play_.device.Tap(Anywhere()); }

  void TapSomething() {
    if (const nerth::Ids ids = Touchable(); !ids.empty()) play_.Tap(AnyOf(ids));
  }

  // Half of the drags begin at the centre, where the simulator's knob rests.
  void Drag() {
    play_.device.SendTouch(TouchPhase::kBegan,
                           random_.Between(0, 1) ? Point{240, 160} : Anywhere());
    // With no moves the drag is a press and a release that may lie far apart. The waits let the
    // game run while the finger is down.
    for (int moves = random_.Between(0, 5); moves > 0; --moves) {
      play_.device.SendTouch(TouchPhase::kMoved, Anywhere());
      Wait(random_.Between(0, 8));
    }
    play_.device.SendTouch(TouchPhase::kEnded, Anywhere());
  }

  void Tilt() {
    const int x = random_.Between(-100, 100);
    // Hundredths give x from -1 to 1 and y from -1 to 0.3.
    play_.device.Tilt(Point{x, random_.Between(-100, 30)} / 100);
  }

  void Suspend() {
    play_.device.SendApplicationEvent(engine::ApplicationEvent::kSuspend);
    play_.device.SendApplicationEvent(engine::ApplicationEvent::kResume);
  }

  void LoadAnyScene() {
    const Challenge challenge = AnyOf(kChallenges);
    // The challenge stands here twice so that it gets half of the draws, with a quarter each for
    // the gameplay and for any configured scene.
    const std::string_view scenes[] = {challenge.scene, challenge.scene, "gameplay",
                                       AnyOf(play_.nerth.State().config.scenes)};
    const std::string scene(AnyOf(scenes));
    play_.global.world = scene == "gameplay" ? random_.Between(1, 3) : challenge.world;
    play_.global.level = random_.Between(1, kLevelCount);
    // The part is drawn after the world is set, because it may not exceed it.
    play_.global.part = random_.Between(1, play_.global.world);
    play_.global.shipLifes = random_.Between(0, 2);
    // The result screen's retry leads back to the scene before it, which must be a challenge.
    if (scene == "endgame") play_.nerth.Scene.Load(challenge.scene);
    play_.nerth.Scene.Load({.scene = scene,
                            .parameters = {{"load", challenge.scene}},
                            .fade = random_.Between(0, 1) == 1});
  }

  Play& play_;
  engine::Random random_;
  int frames_ = 0;
};

// The names are there for the failure message, which prints both maps and so tells what leaked.
std::map<std::string, std::size_t> Resources(Play& play) {
  const engine::Engine& engine = play.nerth.Engine();
  return {{"display objects", engine.display.Nodes().size()},
          {"bodies", engine.physics.BodyCount()},
          {"timers", engine.clock.TimerCount()},
          {"textures", engine.display.TextureCount()}};
}

struct Profile {
  const char* name;
  DeviceProfile device;
  bool simulator = false;
};

class Endurance : public testing::TestWithParam<Profile> {};

TEST_P(Endurance, RandomPlayBreaksNothingAndLeaksNothing) {
  const auto [name, device, simulator] = GetParam();
  // Doubling leaves the odd seeds to the simulator, so it does not repeat the run of the Android
  // profile whose device it shares.
  const std::uint64_t seed = 2 * static_cast<std::uint64_t>(device) + simulator;
  Play play({.device = device,
             .simulator = simulator,
             .seed = seed,
             .game = {.extraScenes = {"choose-play"}}});
  // The start-up has to settle first, since these counts are the measure for the whole run.
  play.Frames(60);
  const auto atRest = Resources(play);

  // The length is checked only between batches, so a run goes on somewhat beyond the wished number
  // of frames.
  for (Monkey monkey(play, seed); monkey.FramesPlayed() < FramesToRun();) {
    for (int deeds = 0; deeds < 150; ++deeds) monkey.DoSomething();
    SCOPED_TRACE(monkey.FramesPlayed());
    ASSERT_TRUE(monkey.FindMainMenu()) << "stuck in " << play.CurrentScene();
    ASSERT_EQ(Resources(play), atRest);
    ASSERT_EQ(play.nerth.State().core.dispatcher.LastFailure(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, Endurance,
                         testing::Values(Profile{"Android", DeviceProfile::kAndroid},
                                         Profile{"KindleFire", DeviceProfile::kKindleFire},
                                         Profile{"IPhone", DeviceProfile::kIPhone},
                                         Profile{"IPad", DeviceProfile::kIPad},
                                         Profile{"Simulator", DeviceProfile::kAndroid, true}),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace game

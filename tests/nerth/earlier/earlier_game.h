#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "nerth/common/configuration.h"
#include "nerth/common/scene_event.h"
#include "support/folders.h"

namespace nerth::earlier {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

using Strings = std::vector<std::string>;

inline constexpr Point kCenter{240, 160};
inline constexpr Point kSpot{100, 100};
inline constexpr Point kOtherSpot{200, 100};

// What a test scene does. It has the event callbacks named in `has`, and each notes its call.
struct Script {
  // Gives what `answer` gives for the note.
  bool Hear(const std::string& callback, const Strings& words = {});

  Strings& notes;
  Action Loading = [] {};
  Action Initialize = [] {};
  Action Start = [] {};
  std::set<std::string> has;
  std::function<bool(const std::string& note)> answer = [](const std::string&) { return false; };
};

template <typename Event>
class BasicScripted : public Event {
 public:
  explicit BasicScripted(Script& script) : script_(script) {}

  void Loading() override { script_.Loading(); }
  void Initialize() override { script_.Initialize(); }
  void Start() override { script_.Start(); }
  void Touch(Point, std::string_view id) override { script_.Hear("Touch", {std::string(id)}); }
  void Button(std::string_view id, bool locked) override {
    script_.Hear("Button", {std::string(id), locked ? "locked" : ""});
  }
  void Accelerate(Point) override { script_.Hear("Accelerate"); }
  void Shake() override { script_.Hear("Shake"); }

 protected:
  Script& script_;
};

template <typename Event>
class PhysicsScripted : public BasicScripted<Event> {
 public:
  using BasicScripted<Event>::BasicScripted;

  void Loop(double) override { this->script_.Hear("Loop"); }
  void Collider(std::string_view name, std::string_view other, ContactPhase phase) override {
    const Strings phases = {"", "start", "stay", "finish"};
    this->script_.Hear("Collider",
                       {std::string(name), std::string(other), phases[static_cast<int>(phase)]});
  }
};

// A landscape game of the scenes "home" and "away". Its images "point", "loading" and "button" are
// 20 x 20 and "slider" is 40 x 20; each is named after its file. It has the sound "music", and the
// effect "boom": two copies of three frames.
class GameRig : public testing::Test {
 protected:
  GameRig();
  void TearDown() override;

  Strings TakeNotes() { return std::exchange(notes, {}); }
  // The label that heads a line is left out, and a line without one starts with "> ".
  Strings TakeLog();
  Strings TakeServiceCalls() { return std::exchange(device->Recorded().serviceCalls, {}); }
  // What can be seen with its centre there, back to front: a picture's name, a text, or "shape".
  Strings SeenAt(Point position);
  std::vector<double> Volumes();

  support::TemporaryFolder folder;
  engine::EngineOptions options;
  engine::HeadlessOptions headless;
  GameConfiguration config;
  Strings notes;
  Script home{notes};
  Script away{notes};
  std::optional<engine::Headless> device;
};

template <typename Module, typename Scene>
class EarlierGame : public GameRig {
 protected:
  EarlierGame() { config.modules = {{"home", ModuleOf(home)}, {"away", ModuleOf(away)}}; }

  Action ModuleOf(Script& script) {
    return [this, &script] { nerth->Scene.New(std::make_unique<Scene>(script)); };
  }

  // Runs start-up on a new engine, with the documents of the run before.
  void StartUp() {
    nerth.reset();
    device.emplace(options, headless);
    nerth.emplace(device->GetEngine());
    nerth->Game.Init(config);
    const auto isOver = [this] {
      const auto& core = nerth->State().core;
      return core.objects.contains("boom_EFF_1") && !core.scenes.canLoad;
    };
    ASSERT_TRUE(device->RunUntil(isOver, 10'000));
  }

  // The same with this as the `Loading` of "home", which is then entered by a switch, so that every
  // revision reports contacts. The log and the notes are emptied.
  void Play(Action loading) {
    home.Loading = std::move(loading);
    StartUp();
    nerth->Scene.Load("home");
    device->RunFor(1);
    TakeLog();
    TakeNotes();
  }

  const auto& Record(const std::string& id) { return nerth->State().core.objects.at(id); }

  // The object's frame now, and after each of the next periods.
  std::vector<int> FramesOf(const std::string& id, double period, int periods) {
    std::vector<int> frames = {Record(id).currentFrame};
    while (periods-- > 0) {
      device->RunFor(period);
      frames.push_back(Record(id).currentFrame);
    }
    return frames;
  }

  std::optional<Module> nerth;
};

}  // namespace nerth::earlier

namespace engine {
inline void PrintTo(Vec2 point, std::ostream* stream) { *stream << point.x << ", " << point.y; }
}  // namespace engine

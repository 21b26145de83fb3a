#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/headless.h"
#include "nerth/api/nerth_api.h"
#include "support/folders.h"

namespace nerth {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

using Strings = std::vector<std::string>;

// A scene made of lambdas. An empty one is a callback that the scene does not define.
struct Script {
  Action Loading = [] {};
  Action Initialize = [] {};
  Action Cache;
  Action Start = [] {};
  std::function<void(double)> Loop;
  std::function<void(Point, std::string_view)> Touch;
  std::function<void(Point, MovementPhase)> Movement;
  std::function<void(std::string_view, bool)> Button;
  std::function<void(std::string_view, std::string_view, ContactPhase)> Collider;
  std::function<void(Point)> Accelerate;
  Action Shake;
  std::function<void(SystemEvent)> System;
  std::function<void(std::string_view)> KeyPress;
  Action MemoryWarning;
  std::function<void(PauseState)> Pause;
  int level = 0;  // Bound to the parameter "level".
};

// How a callback's argument reads in a note.
std::string Word(std::string_view text);
std::string Word(Point point);
std::string Word(double number);
std::string Word(bool locked);
std::string Word(ContactPhase phase);
std::string Word(MovementPhase phase);
std::string Word(SystemEvent event);
std::string Word(PauseState state);

// A landscape game of the scenes "home" and "away". Its images "point", "loading" and "button" are
// 20 x 20 and "slider" is 20 x 10; each is named after its file. Its sound is "music".
class TestGame : public testing::Test {
 protected:
  TestGame();
  void TearDown() override;

  // Begins start-up on a new engine, with the documents of the run before.
  void Launch();
  void FinishStartUp();
  // Both of these; then the log and the notes are emptied.
  void Start();
  // The same, with this as the `Loading` of "home".
  void Start(Action loading);
  Action ModuleOf(Script& script);

  // A callback, for any event, that notes its name and its arguments.
  auto Note(std::string name) {
    return [this, name = std::move(name)](const auto&... arguments) {
      std::string note = name;
      for (const std::string& word : Strings{Word(arguments)...}) {
        if (!word.empty()) note += " " + word;
      }
      notes.push_back(note);
    };
  }
  Strings TakeNotes() { return std::exchange(notes, {}); }
  // Without the label that heads the lines.
  Strings TakeLog();
  Strings TakeErrors() { return std::exchange(device->Recorded().errors, {}); }
  Strings TakeServiceCalls() { return std::exchange(device->Recorded().serviceCalls, {}); }

  // What can be seen with its centre there, back to front.
  std::vector<const engine::Node*> NodesAt(Point position);
  // The same in words: a picture's file without folder and ending, a text, "rectangle" or "line".
  Strings SeenAt(Point position);
  std::vector<double> Volumes();

  support::TemporaryFolder folder;
  engine::EngineOptions options;
  GameConfiguration config;
  Script home;
  Script away;
  GlobalTable global;
  Strings notes;
  std::optional<engine::Headless> device;
  std::optional<NerthAPI> nerth;
};

inline constexpr Point kCenter{240, 160};
inline constexpr Point kSpot{100, 100};
inline constexpr Point kOtherSpot{200, 100};
inline constexpr Point kEmptySpot{50, 250};

MATCHER_P(IsNear, point, "") { return arg && engine::Length(*arg - point) < 1e-3; }

}  // namespace nerth

namespace engine {
inline void PrintTo(Vec2 point, std::ostream* stream) { *stream << nerth::Word(point); }
}  // namespace engine

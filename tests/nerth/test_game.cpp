/*
 * Drives the framework on a headless engine for the tests and turns what happens into plain
 * strings. The constructor prepares a configuration whose modules wrap the scripts in scenes;
 * Launch builds the engine and then the framework on it, and FinishStartUp runs it until it
 * reports the finish. Afterwards the helpers read the device's records and display. Scenes refer
 * to the fixture's scripts instead of copying them, so a test may replace a lambda even after its
 * scene was made.
 */
#include "test_game.h"

namespace nerth {
namespace {

// Passes each event on to the script with its arguments unchanged. An empty std::function, such as
// an unset Loop, throws std::bad_function_call when called, so a callback the scene lacks reaches
// the framework as an exception.
class ScriptedScene : public SceneEvent {
 public:
  explicit ScriptedScene(Script& script) : script_(script) {
    // The bound number belongs to the script, so it outlasts the scene.
    variables.Bind("level", script.level);
  }

  void Loading() override { script_.Loading(); }
  void Initialize() override { script_.Initialize(); }
  void Cache() override { script_.Cache(); }
  void Start() override { script_.Start(); }
  void Loop(double milliseconds) override { script_.Loop(milliseconds); }
  void Touch(Point position, std::string_view id) override { script_.Touch(position, id); }
  void Movement(Point position, MovementPhase phase) override { script_.Movement(position, phase); }
  void Button(std::string_view id, bool locked) override { script_.Button(id, locked); }
  void Collider(std::string_view name, std::string_view other, ContactPhase phase) override {
    script_.Collider(name, other, phase);
  }
  void Accelerate(Point tilt) override { script_.Accelerate(tilt); }
  void Shake() override { script_.Shake(); }
  void System(SystemEvent event) override { script_.System(event); }
  void KeyPress(std::string_view key) override { script_.KeyPress(key); }
  void MemoryWarning() override { script_.MemoryWarning(); }
  void Pause(PauseState state) override { script_.Pause(state); }

 private:
  // Not owned. The fixture declares its scripts before nerth, so they are destroyed after it.
  Script& script_;
};

// Uses the enumerator's value as an index, so the names must follow the order of the enumeration;
// at() throws for a value past the end. The empty name at 0 keeps that value out of notes.
std::string NameOf(auto value, const Strings& names) {
  return names.at(static_cast<std::size_t>(value));
}

// Tries the known kinds in turn, and whatever is none of them reads as "rectangle". A picture of
// Library/Color/black.png becomes "black".
std::string Describe(const engine::Node* node) {
  if (const auto* picture = dynamic_cast<const engine::Picture*>(node)) {
    return std::filesystem::path(picture->File()).stem();
  }
  if (const auto* text = dynamic_cast<const engine::Text*>(node)) return text->text;
  return dynamic_cast<const engine::Polyline*>(node) ? "line" : "rectangle";
}

}  // namespace

std::string Word(std::string_view text) { return std::string(text); }
std::string Word(Point point) { return Word(point.x) + "," + Word(point.y); }
// Five significant digits, without trailing zeros: 18.400001 becomes "18.4".
std::string Word(double number) { return fmt::format("{:.5g}", number); }
// Pass text as std::string_view: a bare string literal would pick this overload, because pointer
// to bool is a built-in conversion and beats the one to string_view.
std::string Word(bool locked) { return locked ? "locked" : ""; }
std::string Word(ContactPhase phase) { return NameOf(phase, {"", "start", "stay", "finish"}); }
std::string Word(MovementPhase phase) { return NameOf(phase, {"", "start", "moving", "finish"}); }
std::string Word(PauseState state) { return NameOf(state, {"", "paused", "unpaused"}); }
std::string Word(SystemEvent event) {
  return NameOf(event, {"", "start", "exit", "suspend", "resume"});
}

// The folder is declared before options, so its path exists when options is initialised.
TestGame::TestGame()
    : options{.assets = support::AssetFolder(), .documents = folder.Path()},
      config{.name = "Test",
             .package = "org.example.test",
             .orientation = "landscape",
             .version = "2.0",
             .screen = "Library/Color/black.png",
             .file = "home",
             .scenes = {"away"},
             .sounds = {{"music", "sound-menu.mp3"}},
             .images = {{"point", "Library/LoadManager/point.png", Size{20, 20}},
                        {"loading", "Library/LoadManager/loading.png", Size{20, 20}},
                        {"button", "Library/Config/button.png", Size{20, 20}},
                        {"slider", "Library/LoadManager/slider.png", Size{20, 10}}}} {
  config.modules = {{"home", ModuleOf(home)}, {"away", ModuleOf(away)}};
}

// Launch calls this too, so the errors of a run are checked before its device is replaced. Before
// the first Launch there is no device to ask.
void TestGame::TearDown() {
  if (device) {
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

void TestGame::Launch() {
  TearDown();
  // The framework was built on the old device's engine, so it has to go before emplace destroys
  // that device.
  nerth.reset();
  device.emplace(options);
  nerth.emplace(device->GetEngine(), global);
  nerth->Game.Init(config);
}

void TestGame::FinishStartUp() {
  // A failed ASSERT leaves only this method; the calling test carries on.
  ASSERT_TRUE(device->RunUntil([this] { return nerth->Game.GetInfo("finish") == true; }, 20'000));
}

void TestGame::Start() {
  Launch();
  FinishStartUp();
  TakeLog();
  TakeNotes();
}

void TestGame::Start(Action loading) {
  // Has to be set before Start, because Loading runs during start-up.
  home.Loading = std::move(loading);
  Start();
}

// Looks up nerth when the module runs, not when it is made, since the constructor calls this
// before nerth exists. The final value() throws if New yields no scene, which makes the module
// fail.
Action TestGame::ModuleOf(Script& script) {
  return [this, &script] { nerth->Scene.New(std::make_unique<ScriptedScene>(script)).value(); };
}

Strings TestGame::TakeLog() {
  constexpr std::string_view kLabel = "NerthAPI: ";
  Strings lines = std::exchange(device->Recorded().lines, {});
  for (std::string& line : lines) {
    if (line.starts_with(kLabel)) line.erase(0, kLabel.size());
  }
  return lines;
}

std::vector<const engine::Node*> TestGame::NodesAt(Point position) {
  auto nodes = device->GetEngine().display.Nodes();
  std::erase_if(nodes, [position](const engine::Node* node) {
    return !node->visible || node->alpha == 0 || engine::Length(node->position - position) > 1e-3;
  });
  return nodes;
}

Strings TestGame::SeenAt(Point position) {
  Strings seen;
  for (const engine::Node* node : NodesAt(position)) seen.push_back(Describe(node));
  return seen;
}

std::vector<double> TestGame::Volumes() {
  std::vector<double> volumes;
  for (const auto& sound : device->GetEngine().audio.Playing()) volumes.push_back(sound.volume);
  return volumes;
}

}  // namespace nerth

/*
 * Supplies the game that the fixtures run and the means to see what it did. `Hear` turns a scene's
 * callback into a note and gives back the script's answer, while the rig's functions read the
 * headless engine's log, display and sounds. Taking the log empties it, whereas looking at
 * pictures or volumes changes nothing. They need a device, so start-up must come first.
 */
#include "earlier_game.h"

namespace nerth::earlier {
namespace {

constexpr char kPoint[] = "Library/LoadManager/point.png";
constexpr char kLoading[] = "Library/LoadManager/loading.png";
constexpr char kButton[] = "Library/Config/button.png";

// The name comes from the picture's file and not from an object's id:
// "Library/LoadManager/point.png" gives "point".
std::string Describe(const engine::Node* node) {
  if (const auto* text = dynamic_cast<const engine::Text*>(node)) return text->text;
  const auto* picture = dynamic_cast<const engine::Picture*>(node);
  return picture ? std::filesystem::path(picture->File()).stem().string() : "shape";
}

}  // namespace

bool Script::Hear(const std::string& callback, const Strings& words) {
  // A callback that is missing leaves no note, because the throw comes first.
  if (!has.contains(callback)) throw UndefinedCallback();
  std::string note = callback;
  for (const std::string& word : words) {
    if (!word.empty()) note += " " + word;
  }
  // The note is stored before `answer` runs, since an answer may move objects and so cause further
  // notes.
  notes.push_back(note);
  return answer(note);
}

// `folder` is declared before `options`, so its path exists when the options are filled.
GameRig::GameRig()
    : options{.assets = support::AssetFolder(), .documents = folder.Path()},
      config{.name = "Trial",
             .package = "org.example.trial",
             .orientation = "landscape",
             .version = "1",
             .file = "home",
             .scenes = {"away"},
             .sounds = {{"music", "sound-menu.mp3"}},
             .images = {{"point", kPoint, Size{20, 20}},
                        {"loading", kLoading, Size{20, 20}},
                        {"button", kButton, Size{20, 20}},
                        {"slider", "Library/LoadManager/slider.png", Size{40, 20}}},
             .effects = {{"boom", Size{30, 30}, 2, {kPoint, kLoading, kButton}}}} {}

void GameRig::TearDown() {
  if (device) {
    EXPECT_THAT(device->Recorded().errors, IsEmpty());
  }
}

Strings GameRig::TakeLog() {
  constexpr std::string_view kHead = "NerthAPI: ";
  Strings lines = std::exchange(device->Recorded().lines, {});
  for (std::string& line : lines) {
    line = line.starts_with(kHead) ? line.substr(kHead.size()) : "> " + line;
  }
  return lines;
}

Strings GameRig::SeenAt(Point position) {
  Strings seen;
  for (const engine::Node* node : device->GetEngine().display.Nodes()) {
    // Positions are computed in floating point, so a small distance counts as the same place.
    const bool isThere = engine::Length(node->position - position) < 1e-3;
    if (isThere && node->visible && node->alpha > 0) seen.push_back(Describe(node));
  }
  return seen;
}

std::vector<double> GameRig::Volumes() {
  std::vector<double> volumes;
  for (const auto& sound : device->GetEngine().audio.Playing()) volumes.push_back(sound.volume);
  return volumes;
}

}  // namespace nerth::earlier

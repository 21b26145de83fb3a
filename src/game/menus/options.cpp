/*
 * Lets the player switch Baby Mode on or off. Start brings the switch's picture in line with the
 * saved setting, and from then on the frame shown serves as the current state, which Touch reads,
 * reverses and saves.
 */
#include "game/menus/options.h"

#include "game/routes.h"
#include "game/widgets.h"

namespace game {
namespace {

constexpr int kOffFrame = 1;
constexpr int kOnFrame = 2;

}  // namespace

void Options::Loading() {
  CreateBackground(nerth, "optionsBg", "menuBackground");
  nerth.Text.New(Label("optionsInfo", "Options", 35, {113, 40}));
  nerth.Object.New({.id = "switchBaby",
                    .image = "storeBabyOff",
                    .frame = {"storeBaby"},
                    .position = {240, 150},
                    .touch = true});
  nerth.Text.New(Label("babyInfo", "Baby Mode", 30, {240, 220}));
  nerth.Button.New(BackButton("backFromOptions", kBackButtonPos));
}

void Options::Start() {
  // The switch is created showing its off picture, so only the on state needs a change.
  if (IsBabyModeOn(nerth)) nerth.Frame.Set("switchBaby", kOnFrame);
}

void Options::Touch(Point, std::string_view id) {
  if (id != "switchBaby") return;
  // This is the new state, not the current one: a switch showing off is about to be turned on.
  const bool on = nerth.Frame.Get(id) == kOffFrame;
  nerth.Function.SetInfo(kBabyModeKey, on);
  nerth.Frame.Set(id, on ? kOnFrame : kOffFrame);
  nerth.Alert.Show(on ? "Baby Mode turned on!" : "Baby Mode turned off!");
}

void Options::Button(std::string_view id, bool) {
  if (id == "backFromOptions") nerth.Scene.Load(BackToMainMenu());
}

}  // namespace game

/*
 * Runs the opening menu, from which one of the seven challenges is chosen. The constructor
 * installs hooks in the shared state, so the result screen can ask for the completion that this
 * scene computes. Initialize clears what an earlier game left there, and a tap on a challenge
 * stores its number before the level select loads.
 */
#include "game/menus/mainmenu.h"

#include "game/routes.h"
#include "game/widgets.h"

namespace game {
namespace {

// In the order of the challenges' numbers, which is not their order on the screen.
constexpr std::array<Point, kChallenges.size()> kButtonPositions{
    {{120, 85}, {360, 85}, {240, 85}, {96, 155}, {192, 155}, {288, 155}, {384, 155}}};

constexpr int kResultsBeforeAdvert = 2;

std::string ButtonId(const Challenge& challenge) { return fmt::format("play{}", challenge.stem); }

}  // namespace

MainMenu::MainMenu(const SceneContext& context) : Scene(context) {
  variables.Bind("playSound", var.playSound);
  // Both hooks capture this scene object, so it must outlive any call made through them.
  global.GetGameComplete = [this] { return GetGameComplete(); };
  global.Start = [this] { StartGame(); };
}

void MainMenu::Initialize() {
  var = {};
  // The advert countdown is not among the values reset here, so a return to the menu does not
  // delay the advert.
  global.world = global.level = global.part = 1;
  global.totalGainedCoins = global.shipLifes = global.shipLooseLifes = 0;
  global.winnerMessage.clear();
}

void MainMenu::Loading() {
  CreateBackground(nerth, "menuBg", "menuBackgroundShip");
  nerth.Button.New(
      {.id = "options", .release = "optionsOn", .pressed = "optionsOff", .position = {450, 85}});
  for (const Challenge& challenge : kChallenges) {
    // The world number picks the position, so world 2 takes the second entry, at x = 360. A number
    // beyond the table would make at() throw.
    nerth.Button.New(
        ChallengeButton(ButtonId(challenge), challenge, kButtonPositions.at(challenge.world - 1)));
  }
  nerth.Button.Sound({.id = "sound",
                      .on = {.release = "soundOff", .pressed = "soundPress"},
                      .off = {.release = "soundOn", .pressed = "soundPress"},
                      .position = {30, 85}});
  nerth.Text.New(Outlined(Label("gameName", "", 45, {240, 30})));
  nerth.Text.New(Outlined(Label("completeInfo", "Completed:", 24, {370, 280})));
  nerth.Bar.New({.id = "completeBar", .size = {180, 10}, .alpha = 0.5, .position = {370, 300}});
}

void MainMenu::Start() {
  if (var.playSound) nerth.Sound.Play(MenuMusic());
  nerth.Ads.Remove();
  nerth.Text.Set("gameName", fmt::format("- {} -", nerth.Info.Name()));
  nerth.Bar.Set("completeBar", GetGameComplete());
}

void MainMenu::Button(std::string_view id, bool locked) {
  if (locked) return;
  if (id == "options") nerth.Scene.Load({.scene = "options", .sound = true, .fade = true});
  for (const Challenge& challenge : kChallenges) {
    if (id != ButtonId(challenge)) continue;
    global.world = challenge.world;
    nerth.Scene.Load(ToLevelSelect());
  }
}

double MainMenu::GetGameComplete() const {
  // Nine levels in seven challenges make 63, so each unlocked level adds about 1.59 percent.
  constexpr double kPercentPerLevel = 100.0 / (kLevelCount * kChallenges.size());
  int unlocked = 0;
  for (const Challenge& challenge : kChallenges) {
    // The hidden tenth level is left out, which keeps the total at 100 or below.
    for (int level = 1; level <= kLevelCount; ++level) {
      if (nerth.Button.IsUnlock(LevelButtonId(level, challenge.world)) == true) ++unlocked;
    }
  }
  return unlocked * kPercentPerLevel;
}

void MainMenu::StartGame() {
  // The result screen tests the count before lowering it: it sees 2, then 1, then 0, so the third
  // result brings the advert.
  global.popUpAfter = kResultsBeforeAdvert;
  nerth.Button.Unlock(LevelButtonId(1, 1));
}

}  // namespace game

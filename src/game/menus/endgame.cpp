/*
 * Shows the outcome of a challenge and leads on from it. The bound "win" value decides in Start
 * which picture and sound appear, and whether progress is saved. The buttons then go back to the
 * same challenge, on to its next level, or to the level select.
 */
#include "game/menus/endgame.h"

#include "game/routes.h"
#include "game/widgets.h"

namespace game {

EndGame::EndGame(const SceneContext& context) : Scene(context) { variables.Bind("win", var.win); }

void EndGame::Loading() {
  nerth.Object.New({.id = "menuWin", .image = "menuWin"});
  nerth.Object.New({.id = "menuOver", .image = "menuOver"});
  nerth.Button.New(RetryButton("retry", {340, 290}));
  nerth.Button.New(BackButton("menu", kBackButtonPos));
  nerth.Button.New(NextButton("next"));
}

void EndGame::Start() {
  if (var.win) {
    ShowWin();
  } else {
    ShowLoss();
  }
  // The count goes on below zero, so the advert is asked for once in a run.
  if (global.popUpAfter-- == 0) nerth.Ads.ShowPopUp();
}

void EndGame::ShowWin() {
  nerth.Position.Set("menuWin", nerth.Game.GetCenterPosition());
  // After level 9 this unlocks level 10, which cannot be played but lets the level select give
  // level 9 its star.
  nerth.Button.Unlock(LevelButtonId(global.level + 1, global.world), nerth::kSave);
  nerth.Sound.Play({.sound = "youWin"});
  // Only a win moves the button here; after a loss it stays where Loading created it.
  nerth.Position.Set("next", {420, 290});

  const auto package = nerth.Game.GetInfo("package")->get<std::string>();
  nerth.Ranking.SetHighscore(global.GetGameComplete(), package + "GameCompletion", "complete");
}

void EndGame::ShowLoss() {
  nerth.Sound.Play({.sound = "youLose"});
  nerth.Position.Set("menuOver", nerth.Game.GetCenterPosition());
}

void EndGame::Button(std::string_view id, bool locked) {
  if (locked) return;
  if (id == "retry") nerth.Scene.Load(ToIntroOf(nerth.Scene.GetLast()));
  if (id == "next") GoToNextLevel();
  if (id == "menu") nerth.Scene.Load(BackToLevelSelect());
}

void EndGame::GoToNextLevel() {
  // A double tap would count twice, and skip to a level that is still locked.
  if (IsFading(nerth)) return;
  // The last level has no successor, so the game leaves for another scene and the level number
  // stays within 1 to 9.
  if (global.level == kLevelCount) {
    nerth.Scene.Load({.scene = "default", .parameters = {{"playSound", true}}, .fade = true});
    return;
  }
  // Raised before the load, so that the same challenge begins again one level higher.
  ++global.level;
  nerth.Scene.Load(ToIntroOf(nerth.Scene.GetLast()));
}

}  // namespace game

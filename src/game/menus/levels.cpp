/*
 * Offers the nine levels of the chosen challenge. Loading creates the buttons of all challenges,
 * because their lock states are the saved progress, and Start hides those that do not belong to
 * the chosen world. PlaceStars then reads the lock states to mark the levels won, and a tap goes
 * through Choose to the challenge's intro.
 */
#include "game/menus/levels.h"

#include "game/routes.h"
#include "game/widgets.h"

namespace game {
namespace {

// Winning the last level unlocks this one. It is never shown, but gives the last level its star.
constexpr int kHiddenLevel = kLevelCount + 1;

// Three rows of three, each further right than the one above.
Point ButtonPosition(int level) {
  // Level 5 is in row 1, which gives x = 460 - 38 - 183 = 239 and y = 160. Levels 4 and 7, which
  // begin the lower rows, land at x = 147 and 240.
  const int row = (level > 3) + (level > 6);
  return {92 * level - 38 - 183 * row, 100 + 60 * row};
}

}  // namespace

Levels::Levels(const SceneContext& context) : Scene(context) {
  variables.Bind("playSound", var.playSound);
}

void Levels::Initialize() {
  var = {};
  global.level = 1;
}

void Levels::Loading() {
  CreateBackground(nerth, "world1", "menuBackground");
  CreateButtons(1);
  nerth.Prefab.New({.id = "starLevel", .image = "starOn"});
  for (int level = 2; level <= kHiddenLevel; ++level) CreateButtons(level);
  nerth.Text.New(Label("levelInfo", "Level Select", 35, {110, 40}));
  nerth.Button.New(BackButton("backWorld", kBackButtonPos));
}

void Levels::CreateButtons(int level) {
  for (const Challenge& challenge : kChallenges) {
    nerth::ButtonDefinition button =
        ChallengeButton(LevelButtonId(level, challenge.world), challenge, ButtonPosition(level));
    button.disabled = button.pressed;
    button.text = {.string = std::to_string(level),
                   .font = kFont,
                   .size = 35,
                   .offset = {0, -5},
                   .outlined = true};
    nerth.Button.New(button);
  }
}

void Levels::Start() {
  if (var.playSound) nerth.Sound.Play(MenuMusic());
  for (const Challenge& challenge : kChallenges) {
    // The first level of each challenge is open from the start. Unlike a win, this unlock is not
    // asked to be saved, as it is repeated on each visit.
    nerth.Button.Unlock(LevelButtonId(1, challenge.world));
    for (int level = 1; level <= kHiddenLevel; ++level) {
      // Only levels 1 to 9 of the chosen world stay visible; its hidden tenth button goes the way
      // of the other worlds' buttons.
      if (challenge.world == global.world && level != kHiddenLevel) continue;
      nerth.Object.Hide(LevelButtonId(level, challenge.world));
    }
  }
  PlaceStars();
}

// The highest unlocked level is the next to play; those below it have been won.
void Levels::PlaceStars() {
  // Going down from the top, the first unlocked level found gets no star. With levels 1 to 4
  // unlocked, 4 is skipped, and 3, 2 and 1 get theirs.
  bool belowHighest = false;
  for (int level = kHiddenLevel; level >= 1; --level) {
    if (nerth.Button.IsUnlocked(LevelButtonId(level, global.world)) != true) continue;
    if (belowHighest) nerth.Prefab.Spawn("starLevel", ButtonPosition(level) + kStarOffset);
    belowHighest = true;
  }
}

void Levels::Button(std::string_view id, bool locked) {
  if (locked) return;
  if (id == "backWorld") nerth.Scene.Load(BackToMainMenu());
  for (const Challenge& challenge : kChallenges) {
    // Stops at the last real level, so the hidden one can never be chosen.
    for (int level = 1; level <= kLevelCount; ++level) {
      if (id == LevelButtonId(level, challenge.world)) Choose(challenge, level);
    }
  }
}

void Levels::Choose(const Challenge& challenge, int level) {
  global.level = level;
  nerth.Engine().console.Print(fmt::format("world: {}", global.world));
  nerth.Engine().console.Print(fmt::format("level: {}", level));
  nerth.Scene.Load(ToIntroOf(challenge.scene));
}

}  // namespace game

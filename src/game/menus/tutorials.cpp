/*
 * Builds the still part of the level 1 tutorials from constant tables and puts one of them on the
 * screen. `CreateTutorials` is not told the challenge, so it makes the objects of all tutorials
 * without positions, which keeps them hidden. `ShowTutorial` then picks one set by the challenge
 * and gives it its positions, so creation has to come first. The ids in the tables are shared with
 * the intro scene, which moves, lights and fires from these objects by name.
 */
#include "game/menus/tutorials.h"

#include <span>

#include "game/numbered.h"
#include "game/puzzles/fuses.h"
#include "game/widgets.h"

namespace game {
namespace {

// A still picture. `Create` reads only the id and the image, while position and scale wait for
// `Show`.
struct Prop {
  const char* id;
  const char* image;
  Point position;
  double scale = 1;
};

// A line of text. Its size is fixed when it is created and its position is given when it is shown.
struct Caption {
  const char* id;
  const char* text;
  double size;
  Point position;
};

// A boss to shoot at, chosen by `scene`. `body` is a fraction of the picture's size, so a new
// picture changes what the shots hit.
struct Target {
  std::string_view scene;
  const char* id;
  const char* image;
  nerth::Size body;
  Point position;
  double iosShift = 0;  // Keeps it on the narrower screens.
};

constexpr Prop kCodeProps[] = {
    {"correctCodebreaker", "correct3", {55, 220}, 0.75},
    {"positionCodebreaker", "position2", {55, 180}, 0.75},
    {"submitCodebreaker", "codeBotOff", {145, 80}, 0.75},
    {"exitCodebreaker", "codeExitOff", {145, 120}, 0.75},
};
constexpr Caption kCodeCaptions[] = {
    {"challengeText1", "- try code!", 24, {235, 80}},
    {"challengeText2", "- exit challenge!", 24, {260, 120}},
    {"challengeText3", "- 2 corrects, but in wrong positions..", 24, {260, 180}},
    {"challengeText4", "- 3 corrects and in right positions..", 24, {250, 220}},
};

// The marker stands on the square's first corner, where the demonstration's line begins.
constexpr Prop kDotsProps[] = {{"challengeFirstPoint", "sinalizador", kSquare[0]}};
constexpr Caption kDotsCaptions[] = {
    {"dotsText1", "Start connecting the dots", 24, {320, 120}},
    {"dotsText2", "from the red circle and", 24, {320, 145}},
    {"dotsText3", "follow the guide image.", 24, {320, 170}},
    {"dotsText4", "Don't run out of tries!", 24, {320, 195}},
};

constexpr Caption kFusesCaptions[] = {
    {"fusesText1", "Memorize the colored fuse sequence and repeat it.", 20, {240, 220}},
    {"fusesText2", "Remember: you have only one shot.", 20, {240, 240}},
    {"fusesText3", "Example", 32, {240, 120}},
};

// The intro flies water, fire and stone by these ids and returns them to the same three constants.
// Metal stays where it is, so its position is written only here.
constexpr Prop kElementsProps[] = {
    {"elementoAgua_", "elementoAgua", kWaterPos},
    {"elementoFogo_", "elementoFogo", kFirePos},
    {"elementoMetal_", "elementoMetal", {165, 175}},
    {"elementoPedra_", "elementoPedra", kStonePos},
};
constexpr Caption kElementsCaptions[] = {
    {"elementsText1", "Combine the elements on the screen to achieve the goal", 20, {240, 220}},
    {"elementsText2", "(on the bottom right) and don't run out of tries!", 20, {240, 240}},
};

constexpr Target kTargets[] = {
    {"chefaoDog", "challengeDog", "dogIdle", {0.5, 0.9}, {340, 140}},
    {"chefaoNinja", "challengeNinja", "ninjaIdle1", {0.4, 0.7}, {380, 130}},
    {"chefaoHead", "challengeHead", "headAttack1", {1, 0.7}, {440, 140}, -35},
};
constexpr Caption kBossCaptions[] = {
    {"bossText1", "Survive the boss!", 27, {120, 115}},
    {"bossText2", "Tap screen to shoot it!", 27, {240, 240}},
};

void Create(nerth::NerthAPI& nerth, std::span<const Prop> props) {
  for (const Prop& prop : props) nerth.Object.New({.id = prop.id, .image = prop.image});
}

void Create(nerth::NerthAPI& nerth, std::span<const Caption> captions) {
  for (const Caption& caption : captions) {
    nerth.Text.New(Outlined(Label(caption.id, caption.text, caption.size)));
  }
}

void Show(nerth::NerthAPI& nerth, std::span<const Prop> props) {
  for (const Prop& prop : props) {
    nerth.Scale.Set(prop.id, prop.scale);
    nerth.Position.Set(prop.id, prop.position);
  }
}

void Show(nerth::NerthAPI& nerth, std::span<const Caption> captions) {
  for (const Caption& caption : captions) nerth.Position.Set(caption.id, caption.position);
}

void CreateDots(nerth::NerthAPI& nerth) {
  nerth.Line.New({.id = "lineDots", .width = 5});
  for (int dot = 1; dot <= kSquareDots; ++dot) {
    // The picture in `image` is frame 1 and the one in `frame` is frame 2, which is what
    // `kLitSquareDot` and `kUnlitSquareDot` count on. Swapping the pictures would turn the
    // demonstration's lights around.
    nerth.Object.New({.id = SquareDotId(dot), .image = "pontoLigado", .frame = {"pontoDesligado"}});
  }
  Create(nerth, kDotsProps);
  Create(nerth, kDotsCaptions);
}

void CreateBosses(nerth::NerthAPI& nerth) {
  for (const Target& target : kTargets) {
    const nerth::PhysicsDefinition body{.scale = target.body, .collider = nerth::kTrigger};
    nerth.Object.New({.id = target.id, .image = target.image, .physics = body});
  }
  // The ship's own picture is frame 1 and the extra one is frame 2, and the loop alternates
  // between them.
  const nerth::AnimationDefinition running{.frames = {1, 2}, .delay = 100, .loop = true};
  nerth.Object.New({.id = "challengeShip",
                    .image = "ship_running_1",
                    .frame = {"ship_running_2"},
                    .animation = {{nerth::kDefaultAnimation, running}}});
  Create(nerth, kBossCaptions);
}

void ShowDots(nerth::NerthAPI& nerth) {
  for (int dot = 1; dot <= kSquareDots; ++dot) {
    // Dots count from 1 and corners from 0. The fifth corner repeats the first and gets no dot of
    // its own.
    nerth.Position.Set(SquareDotId(dot), kSquare[dot - 1]);
    // Unlit has to be set, because the lit picture is the first frame.
    nerth.Frame.Set(SquareDotId(dot), kUnlitSquareDot);
  }
  Show(nerth, kDotsProps);
  Show(nerth, kDotsCaptions);
}

void ShowFuses(nerth::NerthAPI& nerth) {
  for (int fuse = 1; fuse <= kFuseCount; ++fuse) {
    // Fuse 1 stands at x = 160 and each further one 40 to the right, so fuse 3 is at 240, the
    // middle of the example.
    nerth.Position.Set(ExampleFuseId(fuse), {120 + 40 * fuse, 120});
    nerth.Scale.Set(ExampleFuseId(fuse), 0.5);
  }
  Show(nerth, kFusesCaptions);
}

void ShowBoss(nerth::NerthAPI& nerth, std::string_view scene) {
  const bool ios = nerth.Info.GetPlatform() == "iOS";
  for (const Target& target : kTargets) {
    // A scene without a row in the table gets no boss picture, but still the ship and the
    // captions.
    if (target.scene != scene) continue;
    nerth.Scale.Set(target.id, 0.75);
    // On iOS the head moves from x = 440 to 405. The other two rows leave the shift at 0 and stand
    // alike everywhere.
    nerth.Position.Set(target.id, target.position + Point{ios ? target.iosShift : 0, 0});
  }
  // The intro reads this position back for every shot, so the ship must be placed before the
  // shooting starts.
  nerth.Position.Set("challengeShip", {110, 155});
  Show(nerth, kBossCaptions);
}

}  // namespace

std::string SquareDotId(int dot) { return Numbered("challengePoint", dot); }

std::string ExampleFuseId(int fuse) { return Numbered("challengeFuzivel", fuse); }

void CreateTutorials(nerth::NerthAPI& nerth) {
  Create(nerth, kCodeCaptions);
  Create(nerth, kCodeProps);
  CreateDots(nerth);
  // The fuse's number goes both into its id and into its definition, so the example can light a
  // fuse by number alone.
  for (int fuse = 1; fuse <= kFuseCount; ++fuse) nerth.Object.New(Fuse(ExampleFuseId(fuse), fuse));
  Create(nerth, kFusesCaptions);
  Create(nerth, kElementsCaptions);
  Create(nerth, kElementsProps);
  CreateBosses(nerth);
}

// Bosses are told by their flag and share one layout, and the rest by scene name. A challenge that
// matches no branch shows nothing, so a new one needs a branch here as well as its tables.
void ShowTutorial(nerth::NerthAPI& nerth, const Challenge& challenge) {
  if (challenge.isBoss) {
    ShowBoss(nerth, challenge.scene);
  } else if (challenge.scene == "codebreaker") {
    Show(nerth, kCodeProps);
    Show(nerth, kCodeCaptions);
  } else if (challenge.scene == "elementos") {
    Show(nerth, kElementsProps);
    Show(nerth, kElementsCaptions);
  } else if (challenge.scene == "fuziveis") {
    ShowFuses(nerth);
  } else if (challenge.scene == "pontos") {
    ShowDots(nerth);
  }
}

}  // namespace game

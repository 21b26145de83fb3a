/*
 * Defines the campaign's objects, prefabs, texts and bars, each under the id by which other code
 * finds it. CreateCatalogue runs the other builders in turn. Define turns a Kind into a
 * definition, Flagged adds an info mark and further pictures, and CreateCopies makes the separate
 * copies. In an animated figure the image is frame 1 and the frame list goes on from 2, so the
 * numbers in its animations depend on the order of the pictures.
 */
#include "game/campaign/catalogue.h"

#include <numeric>

#include "game/campaign/backdrop.h"
#include "game/campaign/course_content.h"
#include "game/flight.h"
#include "game/numbered.h"
#include "game/puzzles/codes.h"
#include "game/widgets.h"

namespace game::campaign {
namespace {

using nerth::Ids;
using nerth::NerthAPI;
using nerth::ObjectDefinition;

// The pictures "<stem><first>" to "<stem><last>", after those given.
Ids Series(std::string_view stem, int first, int last, Ids pictures = {}) {
  // The series goes behind the pictures handed in, so those take the lower frame numbers.
  for (int number = first; number <= last; ++number) pictures.push_back(Numbered(stem, number));
  return pictures;
}

// The frames from `first` to `last`, with the last shown for `hold` steps.
std::vector<int> Frames(int first, int last, int hold = 1) {
  // Frames(6, 9, 26) gives 29 entries: 6, 7, 8 and then 26 nines. The vector starts out filled
  // with the last frame, and iota overwrites only the part before the hold. The hold must be at
  // least 1, or the last frame is missing.
  std::vector<int> frames(last - first + hold, last);
  std::iota(frames.begin(), frames.end() - hold, first);
  return frames;
}

nerth::PhysicsDefinition ObstacleBody(Size scale) {
  return {.scale = scale, .flag = kObstacleFlag, .collider = nerth::kTrigger, .gravity = false};
}

ObjectDefinition Define(const Kind& kind) {
  ObjectDefinition object{.id = std::string(kind.id), .image = std::string(kind.image)};
  // A kind with a zero body gets no physics at all, so code that changes the physics afterwards
  // needs a kind with a size.
  if (kind.body != Size{}) object.physics = ObstacleBody(kind.body);
  return object;
}

ObjectDefinition Flagged(const Kind& kind, const char* flag, Ids frames = {}) {
  ObjectDefinition object = Define(kind);
  object.info[flag] = true;
  object.frame = std::move(frames);
  return object;
}

// The definition is taken by value because its id is overwritten for each copy; the id it arrives
// with is not used.
void CreateCopies(NerthAPI& nerth, const Kind& kind, ObjectDefinition object) {
  for (int copy = 1; copy <= kind.copies; ++copy) {
    object.id = kind.CopyId(copy);
    nerth.Object.New(object);
  }
}

void CreateObstacleTemplates(NerthAPI& nerth) {
  ObjectDefinition energy = Flagged(kEnergy, kIsEnergy, {"energy2"});
  energy.animation = {{"default", {{1, 2}, 100, true}}};
  ObjectDefinition blackHole = Flagged(kBlackHole, kIsBlackHole);
  // This relies on kBlackHole having a body, since Define fills in the physics only then.
  blackHole.physics->radius = true;

  for (const Kind& kind : {kTutFino, kTutBig, kTutSmall, kBoxBig, kBoxSmall, kObstacleUp}) {
    nerth.Prefab.New(Define(kind));
  }
  for (const auto& prefab : {energy, Define(kSatellite), blackHole}) nerth.Prefab.New(prefab);
  for (const Kind& kind :
       {kAsteroid1, kAsteroid2, kAsteroid3, kBench, kSodaMachine, kSnackMachine, kTopSign}) {
    nerth.Prefab.New(Define(kind));
  }
}

void CreateFixedObjects(NerthAPI& nerth) {
  // Both kinds are counted by kTrain.copies, so each train has one wreck to go with it.
  for (int copy = 1; copy <= kTrain.copies; ++copy) {
    for (const Kind& kind : {kTrain, kWreckedTrain}) {
      ObjectDefinition train = Define(kind);
      train.id = kind.CopyId(copy);
      nerth.Object.New(train);
    }
  }
  // The extra picture becomes the button's frame 2. Bombs::Step knows a pressed button by its
  // frame number, so the order of the pictures matters.
  CreateCopies(nerth, kSpaceButton, Flagged(kSpaceButton, kIsBombButton, {"botaobomba2Off"}));
  CreateCopies(nerth, kBotBomba, Flagged(kBotBomba, kIsBombButton, {"botaobombaOff"}));
  for (const Kind& kind :
       {kItemBomba, kWall, kWallMetro, kPoste, kGiantRock, kWallDoor, kEstacao1, kEstacao2, kDoor,
        kDogStatic, kBigHead, kNinjaStatic, kPlaca, kMachine, kMemoryFuses, kCodeBreaker}) {
    CreateCopies(nerth, kind, Define(kind));
  }
}

ObjectDefinition Phone() {
  ObjectDefinition phone = Define(kIPhoneTutorial);
  phone.frame = Series("iPhone", 2, 5);
  // The row goes up to 5 and back to 2 but leaves out the closing 1, because the loop begins with
  // it again and would show it twice in a row.
  phone.animation = {{"default", {{1, 2, 3, 4, 5, 4, 3, 2}, 150, true}}};
  return phone;
}

ObjectDefinition Alien() {
  // The fall is frame 1, the walk is 2 to 5 and the jump is 6 to 9. Ground ends on a long hold of
  // 9, and idle shows that same frame, so going from one to the other does not change the picture.
  return {.id = kAlien,
          .image = "alien_fall",
          .frame = Series("alien_pjump_", 1, 4, Series("alien_walk_", 1, 4)),
          .animation = {{"default", {{1}, 150, true}},
                        {"ground", {Frames(6, 9, 26), 150, true}},
                        {"walk", {Frames(2, 5), 150, true}},
                        {"idle", {{9}, 150, true}}}};
}

ObjectDefinition Ship() {
  // The first picture is frame 1, the six named ones are 2 to 7 and the ship_anim_ series is 8 to
  // 15. A picture added among the named ones would shift the frames of leave, which holds 15 for
  // 141 steps before its row of 148 starts over.
  return {.id = kShip,
          .image = "ship_off",
          .frame = Series("ship_anim_", 1, 8,
                          {"ship_running_1", "ship_running_2", "ship_act_boost_1",
                           "ship_act_boost_2", "ship_boost_1", "ship_boost_2"}),
          .position = {120, 100},
          .animation = {{"default", {{2, 3}, 100, true}},
                        {"boost", {{6, 7}, 100, true}},
                        {"boostact", {{4, 5}, 100, false, "boost"}},
                        {"leave", {Frames(8, 15, 141), 150, true}}},
          .touch = true,
          .physics = nerth::PhysicsDefinition{
              .scale = {0.7, 0.6}, .flag = kPlayerFlag, .collider = nerth::kTrigger}};
}

// The series sits at frames 3 to 8, behind the two pictures of the steady shield. Activating runs
// through it and names default as what follows; deactivating runs the same frames backwards and
// names hide.
ObjectDefinition ShieldBubble() {
  return {.id = kShield,
          .image = "shield_on_1",
          .frame = Series("shield_anim_", 1, 6, {"shield_on_2"}),
          .animation = {{"default", {{1, 2}, 100, true}},
                        {"activating", {Frames(3, 8), 100, false, "default"}},
                        {"deactivating", {{8, 7, 6, 5, 4, 3}, 100, false, "hide"}}}};
}

// A blast has the same kind of body and flag as an obstacle. Bombs::Explode restarts it by setting
// the default animation, which runs through frames 1 to 5 and then names hide.
ObjectDefinition Blast(std::string id) {
  return {.id = std::move(id),
          .image = "explosion1",
          .frame = Series("explosion", 2, 5),
          .animation = {{"default", {Frames(1, 5), 100, false, "hide"}}},
          .physics = ObstacleBody({0.9, 0.9})};
}

ObjectDefinition Coin() {
  ObjectDefinition coin = Define(kCoin);
  coin.frame = Series("coin", 2, 6);
  coin.animation = {{"default", {Frames(1, 6), 100, true}}};
  return coin;
}

void CreateInstruments(NerthAPI& nerth) {
  nerth.Text.New(Outlined(Label(kShieldSeconds, "", 20)));
  // The rails get their place here, whereas only the ids are taken from kPauseLines and kLifeIcons
  // below.
  for (const auto& [id, position] : kLaneRails) {
    nerth.Object.New({.id = id, .image = "laneRail", .position = position});
  }
  nerth.Bar.New({.id = kTurboBar,
                 .size = {220, 10},
                 .alpha = 0.5,
                 .position = {110, 10},
                 .color = {0, 0, 155}});
  for (const ItemAt& line : kPauseLines) nerth.Text.New(Label(line.id, "", 32));
  nerth.Object.New({.id = kMetroEntrance, .image = "entradaMetro"});
  for (const ItemAt& icon : kLifeIcons) nerth.Object.New({.id = icon.id, .image = "lifeIcon"});
}

void CreateDigits(NerthAPI& nerth) {
  using nerth::Color;
  // The fourth digit has no colour of its own, and assigning nullopt also clears any colour its
  // label came with. The table is as long as the code: a shorter code would not compile with four
  // entries, and further digits of a longer one would have no colour.
  constexpr std::optional<Color> kColors[kCodeLength] = {Color{227, 6, 19}, Color{250, 227, 98},
                                                         Color{62, 230, 129}, std::nullopt};
  for (int number = 1; number <= kCodeLength; ++number) {
    nerth::TextDefinition digit = Outlined(Label(DigitId(number), "", 75));
    digit.color = kColors[number - 1];
    nerth.Text.New(digit);
  }
}

}  // namespace

// This has to run before a course is laid out, because Backdrop and Bombs move these objects by id
// and read their positions without creating them.
void CreateCatalogue(NerthAPI& nerth, PausePanel& pausePanel) {
  Backdrop::CreateTiles(nerth);
  CreateObstacleTemplates(nerth);
  CreateFixedObjects(nerth);
  for (int number = 1; number <= kMessageCount; ++number) {
    nerth.Text.New(Label(MessageId(number), "", 28));
  }
  for (const auto& figure : {Phone(), Alien(), Ship(), ShieldBubble()}) nerth.Object.New(figure);
  nerth.Object.New({.id = kShieldButton, .image = "itemShield", .touch = true});
  CreateCopies(nerth, kItemShield, Flagged(kItemShield, kIsItemShield));
  for (const ItemAt& blast : kBlasts) nerth.Object.New(Blast(blast.id));
  CreateInstruments(nerth);
  nerth.Prefab.New(Coin());
  pausePanel.Create({410, 20});
  CreateDigits(nerth);
}

}  // namespace game::campaign

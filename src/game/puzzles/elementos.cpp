/*
 * Runs a stage in which owned elements are combined in pairs until the target is made or the tries
 * run out. `Start` gives each owned element a slot and shows the target, and touches count only
 * once that intro is over. The first pick flies to one place and the second to another, and the
 * second's landing makes `CheckCombination` judge the pair and send both back. Each element's slot
 * is kept in its object's info under "id", so an element must have its slot before anything asks
 * for its position.
 */
#include "game/puzzles/elementos.h"

#include <algorithm>

#include "game/puzzles/elements.h"
#include "game/widgets.h"

namespace game {
namespace {

constexpr int kSpareTries = 5;
constexpr double kIntroTime = 2000;
constexpr double kFlightTime = 250;
constexpr double kSecondPickFlightTime = 500;
constexpr Point kTargetPos{440, 280};
constexpr Point kOffScreenPos{580, 420};

// Slots are numbered from 1, in three rows of seven. Any further ones lengthen the last row.
Point GetPositionFor(int slot) {
  // Slot 7 is at (435, 125), slot 8 starts the second row at (45, 190) and slot 15 the third at
  // (45, 255). Slot 22 stays in the third row, at x = 500.
  const int row = (slot > 7) + (slot > 14);
  return {65 * (slot - 7 * row) - 20, 125 + 65 * row};
}

}  // namespace

void Elementos::Loading() {
  CreateBackground(nerth, "elementosBg", "pontosBg");
  // Every element gets an object here, whatever the level, so that a combination can bring in any
  // of them later.
  for (const Element& element : Elements()) {
    nerth.Object.New({.id = std::string(element.id),
                      .image = std::string(element.picture),
                      .info = {{"name", element.name}},
                      .touch = true});
  }
  nerth.Text.New(Outlined(Label("elementInfo1", "", 19, {90, 50})));
  nerth.Text.New(Outlined(Label("elementInfo2", "", 19, {390, 50})));
  nerth.Text.New(Outlined(Label("elementTry", "", 35, {380, 282})));
  nerth.Text.New(Outlined(Label("elementText1", "Tries", 20, {320, 272})));
  nerth.Text.New(Outlined(Label("elementText2", "left", 20, {320, 292})));
  nerth.Text.New(Outlined(Label("infoElementos", "", 50, {240, 160})));
  nerth.Text.New(Outlined(Label("elementEnterInfo", "", 30, {240, 120})));
  nerth.Text.New(Outlined(Label("elementEnterItem", "", 35, {240, 240})));
  nerth.Object.New({.id = "layerElements", .image = "pauseLayer"});
  nerth.Button.New(BackButton("backElements", kBackButtonPos));
}

void Elementos::Start() {
  nerth.Sound.Play(ChallengeMusic());
  for (const char* id : {"infoElementos", "elementInfo1", "elementInfo2"}) nerth.Text.Set(id, "");

  const ElementsLevel& level = ElementsLevelFor(global.level);
  var.final = level.final;
  var.myElements = level.init;
  // With `etapas` at 3 the player has 8 tries. Only failed pairs use them up.
  var.tries = level.etapas + kSpareTries;
  nerth.Text.Set("elementTry", var.tries);

  for (const std::string_view element : var.myElements) nerth.Object.Cache(element);
  nerth.Object.Cache(var.final);
  ResetElementsPos();
  ShowIntro();
}

void Elementos::ResetElementsPos() {
  int slot = 0;
  for (const std::string_view element : var.myElements) {
    // Must come before `SlotOf`, which reads the number back.
    nerth.Info.Object(element)["id"] = ++slot;
    nerth.Position.Set(element, SlotOf(element));
  }
}

void Elementos::ShowIntro() {
  nerth.Position.Set(var.final, {240, 180});
  nerth.Position.Set("layerElements", nerth.Game.GetCenterPosition());
  nerth.Text.Set("elementEnterInfo", "You have to create a:");
  nerth.Text.Set("elementEnterItem", NameOf(var.final));
  for (const char* id : {"layerElements", "elementEnterInfo", "elementEnterItem"}) {
    nerth.Object.ToFront(id);
  }
  // Raised after the veil, or the veil would cover the target.
  nerth.Object.ToFront(var.final);
  nerth.Wait.Time(kIntroTime, [this] { EndIntro(); });
}

void Elementos::EndIntro() {
  nerth.Move.Position(var.final, kTargetPos, kFlightTime);
  nerth.Object.Hide("layerElements");
  nerth.Text.Set("elementEnterInfo", "");
  nerth.Text.Set("elementEnterItem", "");
  var.canPlay = true;
}

std::string Elementos::NameOf(std::string_view element) {
  return nerth.Info.Object(element).at("name").get<std::string>();
}

Point Elementos::SlotOf(std::string_view element) {
  return GetPositionFor(nerth.Info.Object(element).at("id").get<int>());
}

void Elementos::Loop(double) {
  // A target already made still counts here, so wasting the last tries after the win doesn't turn
  // it into a loss.
  if (var.tries <= 0) ElementsLoad(var.win);
  if (var.tries >= 0) nerth.Text.Set("elementTry", var.tries);
}

void Elementos::Touch(Point, std::string_view id) {
  const bool flying = var.firstCombination.flying || var.secondCombination.flying;
  // No touch counts while a pick is on its way, so neither place can change under a running
  // flight. The target can't be picked either, even once it is made.
  if (!var.canPlay || flying || id == var.final) return;

  // Touching empty space or the first pick again puts the pick back at no cost.
  if (id.empty() || id == var.firstCombination.element) {
    ResetElements();
  } else if (var.firstCombination.element.empty()) {
    SetFirstElement(id);
  } else {
    SetSecondElement(id);
  }
}

void Elementos::Button(std::string_view id, bool) {
  if (id == "backElements") ElementsLoad(var.win);
}

void Elementos::SetFirstElement(std::string_view id) {
  Take(var.firstCombination, id, kFlightTime);
}

void Elementos::SetSecondElement(std::string_view id) {
  Take(var.secondCombination, id, kSecondPickFlightTime, [this] { CheckCombination(); });
}

void Elementos::Take(Pick& pick, std::string_view id, double flightTime, nerth::Action arrived) {
  pick.element = id;
  pick.flying = true;
  nerth.Text.Set(pick.nameText, NameOf(id));
  nerth.Object.ToFront(pick.nameText);  // A long name reaches over the back button.
  // The callback keeps a reference to `pick`, which works because both picks are members of the
  // scene's state and not locals.
  nerth.Move.Position(id, pick.pos, flightTime, [&pick, arrived = std::move(arrived)] {
    // Cleared before `arrived` runs, because `CheckCombination` sends the picks back and sets it
    // again. The other way round, touches would be let in during the return flight.
    pick.flying = false;
    if (arrived) arrived();
  });
}

void Elementos::CheckCombination() {
  // A pick can land while the screen fades to the result, which is settled by then.
  if (var.alreadyLoad) return;
  const auto result = Combine(var.firstCombination.element, var.secondCombination.element);
  // A result that is already owned costs a try like no result at all. It also keeps `myElements`
  // free of duplicates, which could not each have a slot in the one info entry.
  if (result && std::ranges::count(var.myElements, *result) == 0) {
    Gain(*result);
  } else {
    --var.tries;
  }
  ResetElements();
}

void Elementos::Gain(std::string_view element) {
  // Only a view is stored, so the text behind `element` must outlive the stage.
  var.myElements.push_back(element);
  if (element == var.final) {
    var.win = true;
    nerth.Object.ToFront("infoElementos");
    nerth.Text.Set("infoElementos", "You won!");
    nerth.Wait.Time(kVerdictTime, [this] { ElementsLoad(true); });
  } else {
    nerth.Object.Cache(element);
    // A new element flies in from outside the screen. The target skips this, since it is already
    // on the screen and flies from there.
    nerth.Position.Set(element, kOffScreenPos);
  }
  // The last row of slots runs through the counter.
  for (const char* id : {"elementText1", "elementText2", "elementTry"}) nerth.Object.ToFront(id);
  // Read after the push, so the size is the new slot: a fifth element gets slot 5, at (305, 125).
  nerth.Info.Object(element)["id"] = var.myElements.size();
  nerth.Move.Position(element, SlotOf(element), kFlightTime);
}

void Elementos::ResetElements() {
  Return(var.firstCombination);
  Return(var.secondCombination);
}

void Elementos::Return(Pick& pick) {
  // Lets `ResetElements` handle one pick, two or none without asking.
  if (pick.element.empty()) return;
  pick.flying = true;
  nerth.Move.Position(pick.element, SlotOf(pick.element), kFlightTime, [this, &pick] {
    pick.flying = false;
    // The place becomes free only on landing. Until then `flying` holds touches off, so no new
    // pick can be wiped by this callback.
    pick.element.clear();
    nerth.Text.Set(pick.nameText, "");
  });
}

}  // namespace game

/*
 * Shows the world, level and part about to be played, then loads the gameplay scene. Loading makes
 * the labels, Start fills and places them, and the first pass of Loop sets the timer.
 */
#include "game/campaign/pre_gameplay.h"

#include "game/widgets.h"

namespace game::campaign {
namespace {

constexpr double kCardTime = 1000;

std::string WordId(std::string_view word) { return fmt::format("info{}Txt", word); }
std::string ValueId(std::string_view word) { return fmt::format("info{}Var", word); }

}  // namespace

void PreGameplay::Loading() {
  for (const char* word : {"World", "Level", "Part"}) {
    nerth.Text.New(Label(WordId(word), word, 35));
    nerth.Text.New(Label(ValueId(word), "", 35));
  }
}

void PreGameplay::Start() {
  ShowRow("World", std::to_string(global.world), 80);
  ShowRow("Level", std::to_string(global.level), 160);
  // The total after the slash is the world's number: part 2 in world 3 reads "2 / 3".
  ShowRow("Part", fmt::format("{} / {}", global.part, global.world), 240);
}

void PreGameplay::ShowRow(std::string_view word, const std::string& value, double y) {
  nerth.Position.Set(WordId(word), {180, y});
  nerth.Position.Set(ValueId(word), {300, y});
  nerth.Text.Set(ValueId(word), value);
}

void PreGameplay::Loop(double) {
  // Loop runs again while the card is up, and the flag keeps it from asking for the scene more
  // than once.
  if (std::exchange(var.sendLoad, true)) return;
  nerth.Wait.Time(kCardTime, [this] { nerth.Scene.Load("gameplay"); });
}

}  // namespace game::campaign

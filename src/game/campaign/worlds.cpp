/*
 * Shows the world buttons and hands the player's choice to the level select. Loading creates each
 * button shifted from its place by kSlide, and Start gives SlideIn the true place. Button stores
 * the tapped world in the shared state.
 */
#include "game/campaign/worlds.h"

#include "game/campaign/slide_in.h"
#include "game/routes.h"
#include "game/widgets.h"

namespace game::campaign {
namespace {

struct WorldButton {
  const char* id;
  int world;
  Point place;
  bool locked = false;
};

constexpr WorldButton kButtons[] = {
    {"worldA", 1, {110, 100}}, {"worldB", 2, {240, 185}, true}, {"worldC", 3, {370, 270}}};

}  // namespace

void Worlds::Loading() {
  CreateBackground(nerth, "mundosBg", "menuBackground");
  for (const auto& [id, world, place, locked] : kButtons) {
    nerth::ButtonDefinition button{.id = id,
                                   .release = fmt::format("mundo{}On", world),
                                   .pressed = fmt::format("mundo{}Off", world),
                                   .position = place + kSlide};
    // The disabled look reuses the pressed picture, so a locked world needs no picture of its own.
    if (locked) button.disabled = button.pressed;
    button.text = {.string = std::to_string(world), .font = kFont, .size = 35};
    nerth.Button.New(button);
  }
  nerth.Text.New(Label("worldInfo", "World Select", 35, {113, 40}));
  nerth.Button.New(BackButton("backMenu", kBackButtonPos));
}

void Worlds::Start() {
  for (const WorldButton& button : kButtons) SlideIn(nerth, button.id, button.place);
}

void Worlds::Button(std::string_view id, bool locked) {
  if (locked) return;
  if (id == "backMenu") nerth.Scene.Load(BackToMainMenu());
  for (const WorldButton& button : kButtons) {
    if (id != button.id) continue;
    // Stored before the load is asked for, so the choice is already in the shared state when the
    // next scene begins.
    global.world = button.world;
    nerth.Scene.Load(ToLevelSelect());
  }
}

}  // namespace game::campaign

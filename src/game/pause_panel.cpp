/*
 * Gives a stage its pause button and a veil with retry and menu. `HandleButton` only flips the
 * engine's pause; the veil appears when the scene passes its pause callback on to `Show`. `Create`
 * must run before either.
 */
#include "game/pause_panel.h"

#include "game/routes.h"
#include "game/widgets.h"

namespace game {

PausePanel::PausePanel(nerth::NerthAPI& nerth, const std::string& suffix)
    : pause("pause" + suffix),
      layer("layer" + suffix),
      retry("retry" + suffix),
      menu("menu" + suffix),
      nerth_(nerth) {}

void PausePanel::Create(Point pauseButtonPosition) {
  nerth_.Button.New(PauseButton(pause, pauseButtonPosition));
  nerth_.Object.New({.id = layer, .image = "pauseLayer"});
  nerth_.Button.New(RetryButton(retry));
  nerth_.Button.New(BackButton(menu));
}

void PausePanel::Show(PauseState state, double buttonRow) {
  if (state == PauseState::kPaused) {
    // The ids come veil first, so the three buttons end up above it and can still be seen.
    for (const std::string& id : Ids()) nerth_.Object.ToFront(id);
    nerth_.Position.Set(layer, nerth_.Game.GetCenterPosition());
    nerth_.Position.Set(retry, {180, buttonRow});
    nerth_.Position.Set(menu, {300, buttonRow});
  } else if (state == PauseState::kUnpaused) {
    // The pause button is left out, as it stays on the screen during play.
    for (const std::string& id : {menu, retry, layer}) nerth_.Position.Set(id, kParkPos);
  }
}

void PausePanel::HandleButton(std::string_view id) {
  if (id == pause) nerth_.Pause.Set(!nerth_.Pause.Get());
  if (id == retry) nerth_.Scene.Load(ToIntroOf(nerth_.Scene.GetCurrent()));
  if (id == menu) nerth_.Scene.Load({.scene = "levels", .fade = true});
}

}  // namespace game

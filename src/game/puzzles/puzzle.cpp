/*
 * Ends a puzzle with a single request for its result and fades in its messages.
 */
#include "game/puzzles/puzzle.h"

#include "game/routes.h"

namespace game {

void LoadResultOnce(nerth::NerthAPI& nerth, bool& alreadyLoad, bool win) {
  if (alreadyLoad || IsFading(nerth)) return;
  alreadyLoad = true;
  nerth.Scene.Load(ToResult(win));
}

void FadeInMessage(nerth::NerthAPI& nerth, std::string_view id, std::string_view message,
                   nerth::Action done) {
  // Hidden before the text is set, so the fade starts from nothing.
  nerth.Alpha.Set(id, 0);
  nerth.Text.Set(id, message);
  nerth.Transition.Alpha(id, 1, kMessageFadeTime, std::move(done));
}

}  // namespace game

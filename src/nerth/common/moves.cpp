/*
 * Moves objects step by step, with one table entry for each moving object.
 */
#include "nerth/common/moves.h"

namespace nerth {

void Moves::Start(std::string_view id, Point target, double milliseconds, Action done) {
  const ObjectRecord* object = Find(core_.objects, id);
  if (!object) return;
  Countdown countdown(milliseconds, std::move(done));
  // Worked out before the countdown is moved away: 100 pixels with 10 frames left give 10 a frame.
  const Point addPos = (target - object->position) / countdown.FramesLeft();
  table_.Put(object->id, {addPos, std::move(countdown)});
}

void Moves::SetPaused(std::string_view id, bool paused) {
  if (MoveEntry* move = table_.Find(id)) move->paused = paused;
}

void Moves::onMovimentation() {
  table_.Step([this](const std::string& id, MoveEntry& move) {
    ObjectRecord* object = Find(core_.objects, id);
    if (!object) return false;
    // Returns before the countdown steps, so a pause uses up no frames.
    if (move.paused) return true;
    return move.countdown.Step(
        [&] { core_.placement.Place(*object, object->position + move.addPos); });
  });
}

}  // namespace nerth

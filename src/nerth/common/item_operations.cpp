/*
 * Gives one set of calls for items of several kinds by looking the id up in one table after
 * another. The first table that has it wins, with objects before texts, lines and bars, and a Get
 * that finds the id nowhere returns nothing. PlayEffect takes its object from the effect pool
 * instead.
 */
#include "nerth/common/item_operations.h"

#include <algorithm>

namespace nerth {

std::optional<Point> PositionOperations::Get(std::string_view id) const {
  if (const ObjectRecord* object = Find(state_.core.objects, id)) return object->position;
  if (const TextRecord* text = Find(state_.texts, id)) return text->node->position;
  if (const BarRecord* bar = Find(state_.bars, id)) return bar->Position();
  return std::nullopt;
}

void PositionOperations::Set(std::string_view id, Point position, bool relative) {
  // With relative, a present (100, 50) and a position of (10, 0) give (110, 50).
  const auto from = [&](Point present) { return relative ? present + position : position; };
  if (ObjectRecord* object = Find(state_.core.objects, id)) {
    const Point target = from(object->position);
    // A target that fails the check leaves the object where it is; texts and bars are not checked.
    if (CheckCanStandAt(state_.core.log, "Position:Set", *object, target)) {
      state_.core.placement.Place(*object, target);
    }
  } else if (TextRecord* text = Find(state_.texts, id)) {
    text->node->position = from(text->node->position);
  } else if (BarRecord* bar = Find(state_.bars, id); bar && state_.config.finishLoadScenes) {
    // Until the scenes are loaded a bar ignores the call, while objects and texts can already
    // move.
    bar->Place(from(bar->Position()));
  }
}

void PositionOperations::SetForEach(const Ids& ids, Point position, bool relative,
                                    const Ids& leaveOut) {
  for (const std::string& id : ids) {
    // With relative, an id listed twice moves twice.
    if (std::ranges::find(leaveOut, id) == leaveOut.end()) Set(id, position, relative);
  }
}

std::optional<double> AlphaOperations::Get(std::string_view id) const {
  if (const ObjectRecord* object = Find(state_.core.objects, id)) return object->opacity.Value();
  if (const LineRecord* line = Find(state_.lines, id)) return line->opacity.Value();
  return std::nullopt;
}

void AlphaOperations::Set(std::string_view id, double alpha, bool keep) {
  if (ObjectRecord* object = Find(state_.core.objects, id)) {
    object->SetAlpha(alpha);
    // Takes the value that SetAlpha left in the record, not the argument; lines ignore keep.
    if (keep) object->opacity.original = object->opacity.current;
  } else if (LineRecord* line = Find(state_.lines, id)) {
    line->SetAlpha(alpha);
  }
}

void AlphaOperations::Reset(std::string_view id) {
  if (ObjectRecord* object = Find(state_.core.objects, id)) {
    object->ResetAlpha();
  } else if (LineRecord* line = Find(state_.lines, id)) {
    line->ResetAlpha();
  }
}

void ScaleOperations::Set(std::string_view id, Size scale) {
  state_.core.WithObject(id, [&](ObjectRecord& object) { state_.bodies.Scale(object, scale); });
}

ObjectRecord* PlayEffect(FullState& state, std::string_view name, Point position) {
  // Tests for the end of loading first, so that a refused call does not mark a copy as busy.
  ObjectRecord* copy = state.config.finishLoadScenes ? state.effects.Take(name) : nullptr;
  if (!copy) return nullptr;
  state.core.placement.Place(*copy, position);
  state.animations.Set(copy->id, kDefaultAnimation);
  return copy;
}

}  // namespace nerth

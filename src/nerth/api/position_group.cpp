#include "nerth/api/position_group.h"

#include <algorithm>

namespace nerth {

std::optional<Point> PositionGroup::Get(std::string_view id) const {
  if (const ObjectRecord* object = Find(state_.core.objects, id)) return object->position;
  if (const TextRecord* text = Find(state_.texts, id)) return text->node->position;
  if (const BarRecord* bar = Find(state_.bars, id)) return bar->Position();
  return std::nullopt;
}

void PositionGroup::Set(std::string_view id, Point position, bool relative) {
  const auto from = [&](Point present) { return relative ? present + position : position; };
  if (ObjectRecord* object = Find(state_.core.objects, id)) {
    state_.placement.Place(*object, from(object->position));
  } else if (TextRecord* text = Find(state_.texts, id)) {
    text->node->position = from(text->node->position);
  } else if (BarRecord* bar = Find(state_.bars, id); bar && state_.config.finishLoadScenes) {
    bar->Place(from(bar->Position()));
  }
}

void PositionGroup::SetForAllObjects(Point position, bool relative, const Ids& leaveOut) {
  SetForAll(state_.loading.cachedObjects, position, relative, leaveOut);
}

void PositionGroup::SetForAllTexts(Point position, bool relative, const Ids& leaveOut) {
  SetForAll(state_.loading.cachedTexts, position, relative, leaveOut);
}

void PositionGroup::SetForAll(const Ids& ids, Point position, bool relative, const Ids& leaveOut) {
  for (const std::string& id : ids) {
    if (std::ranges::find(leaveOut, id) == leaveOut.end()) Set(id, position, relative);
  }
}

}  // namespace nerth

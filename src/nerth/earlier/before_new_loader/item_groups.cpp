/*
 * Moves a scene's cached objects together, and lets a line at its fewest points remember one
 * removal too many. `RemoveLastPoint` sets that mark, and the next `AddPoint` takes it away.
 */
#include "nerth/earlier/before_new_loader/item_groups.h"

namespace nerth::earlier::before_new_loader {

void PositionGroup::SetForAll(Point position, bool relative, const Ids& leaveOut) {
  // A copy, because a move can lead to a `Collider` call, which may remove objects.
  const Ids ids = state_.cachedObjects[state_.core.scenes.current];
  SetForEach(ids, position, relative, leaveOut);
}

void LineGroup::New(LineDefinition& definition) {
  if (const LineRecord* line = Make(definition)) definition.points = line->points;
}

void LineGroup::RemoveLastPoint(std::string_view id) {
  const LineRecord* line = FindEditable(id);
  if (line && line->points.size() == kFewestPoints) collapsed_.emplace(id);
  LineOperations::RemoveLastPoint(id);
}

void LineGroup::AddPoint(std::string_view id, Point point) {
  const LineRecord* line = FindEditable(id);
  const bool wasCollapsed = line && collapsed_.erase(std::string(id)) > 0;
  // A marked line that has more points again gets its point 3 overwritten instead of growing; the
  // mark is spent either way.
  if (wasCollapsed && line->points.size() > kFewestPoints) return SetPoint(id, 3, point);
  LineOperations::AddPoint(id, point);
}

}  // namespace nerth::earlier::before_new_loader

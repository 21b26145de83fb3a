/*
 * Reads and changes an object's position, scale and size by its id, with positions kept by the
 * placement and sizes by the factory. Position handles pass through uncopied, so a caller that
 * edits a returned record edits the one the placement holds. A move first works out its
 * destination, then checks it, and then goes to the placement.
 */
#include "nerth/common/earlier/plain_objects.h"

#include <algorithm>

namespace nerth::earlier {

std::optional<SharedPoint> PlainObjects::GetPosition(std::string_view id) const {
  return core_.ReadObject(id, std::bind_front(&SharingPlacement::PositionOf, &state_.placement));
}

std::optional<SharedPoint> PlainObjects::GetOriginalPosition(std::string_view id) const {
  return core_.ReadObject(
      id, std::bind_front(&SharingPlacement::OriginalPositionOf, &state_.placement));
}

void PlainObjects::SetPosition(std::string_view id, SharedPoint position, bool relative) {
  ObjectRecord* object = PrepareMove(id, position, relative);
  if (object && CheckCanStandAt(core_.log, "Object:SetPosition", *object, *position)) {
    state_.placement.Move(*object, position);
  }
}

void PlainObjects::SetPositionForAll(Point position, bool relative, const Ids& leaveOut) {
  // Each call wraps the point in a fresh record. A relative (5, 0) therefore takes objects at (10,
  // 0) and (20, 0) to (15, 0) and (25, 0); with one record for both, the second would end at (35,
  // 0).
  for (const std::string& id : MovableObjects(leaveOut)) SetPosition(id, position, relative);
}

std::optional<bool> PlainObjects::IsOnScreen(std::string_view id) const {
  return core_.ReadObject(id, std::bind_front(&SharingPlacement::IsOnScreen, &state_.placement));
}

std::optional<Size> PlainObjects::GetScale(std::string_view id) const {
  return core_.ReadObject(id, &ObjectRecord::scale);
}

void PlainObjects::SetScale(std::string_view id, Size scale) {
  core_.WithObject(id, [scale](ObjectRecord& object) { object.SetScale(scale); });
}

Size* PlainObjects::GetSize(std::string_view id) const {
  const ObjectRecord* object = Find(core_.objects, id);
  return object ? &state_.factory.SizeOf(*object) : nullptr;
}

ObjectRecord* PlainObjects::PrepareMove(std::string_view id, const SharedPoint& position,
                                        bool relative) {
  ObjectRecord* object = Find(core_.objects, id);
  // Only the handle is const: the sum is written into the record it shares with the caller, which
  // is how `SetPosition` sees the destination.
  if (object && relative) *position += *state_.placement.PositionOf(*object);
  return object;
}

Ids PlainObjects::MovableObjects(const Ids& leaveOut) const {
  Ids ids = core_.ObjectsOf(core_.scenes.current);
  std::erase_if(ids, [&](const std::string& id) {
    return core_.objects.at(id).button || std::ranges::count(leaveOut, id) > 0;
  });
  return ids;
}

}  // namespace nerth::earlier

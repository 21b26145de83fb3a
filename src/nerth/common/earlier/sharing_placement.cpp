/*
 * Keeps a shared position record and an original one for each object it has dealt with, and copies
 * the position into the object when it moves or shows a frame.
 */
#include "nerth/common/earlier/sharing_placement.h"

namespace nerth::earlier {

void SharingPlacement::Move(ObjectRecord& object, SharedPoint position) {
  // A refused position is not adopted, so the object keeps its old record.
  if (!object.CanStandAt(*position)) return;
  Adopt(object, position);
  Placement::Place(object, *position);
}

void SharingPlacement::Show(ObjectRecord& object) {
  object.hidden = false;
  // After an accepted move, position and original are one record until another is adopted.
  Move(object, OriginalPositionOf(object));
}

void SharingPlacement::ShowFrame(ObjectRecord& object, int number) {
  // Picks up edits made through the shared record since the last move.
  object.position = *PositionOf(object);
  Placement::ShowFrame(object, number);
}

engine::Box SharingPlacement::BoxOf(const ObjectRecord& object) {
  return {*PositionOf(object), factory_.SizeOf(object)};
}

void SharingPlacement::Adopt(ObjectRecord& object, SharedPoint position) {
  object.position = *position;
  RecordsOf(object).position = std::move(position);
}

SharingPlacement::Records& SharingPlacement::RecordsOf(const ObjectRecord& object) {
  if (Records* records = Find(records_, object.id)) return *records;
  const Records fresh{object.position, object.originalPosition};
  return records_.emplace(object.id, fresh).first->second;
}

}  // namespace nerth::earlier

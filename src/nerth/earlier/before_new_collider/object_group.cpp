/*
 * Makes objects for a loading scene and sends their moves to the box collider. Each move, single
 * or for all, ends in `BoxCollider::Move`, which may call the scene and drop the move.
 */
#include "nerth/earlier/before_new_collider/object_group.h"

namespace nerth::earlier::before_new_collider {

void ObjectGroup::New(ObjectDefinition& definition) {
  if (!core_.scenes.CheckCanLoad("Object:New")) return;
  // The twin gets the furnishings and the collider too, but starts at the hide position. If it
  // can't be made, the object itself is still tried.
  if (std::exchange(definition.top, false)) MakeWhole(definition, TwinOf(definition.id), kHidePos);
  MakeWhole(definition, definition.id, definition.position);
}

void ObjectGroup::SetCollider(std::string_view id, std::string_view kind) {
  core_.WithObject(id, [&](const ObjectRecord& object) { collider_.Add(object, kind); });
}

void ObjectGroup::SetPosition(std::string_view id, SharedPoint position, bool relative,
                              bool skipTest) {
  using enum BoxCollider::MoveKind;
  if (ObjectRecord* object = PrepareMove(id, position, relative)) {
    collider_.Move(*object, position, skipTest ? kUntested : kTested);
  }
}

void ObjectGroup::SetPositionForAll(Point position, bool relative, const Ids& leaveOut,
                                    bool skipTest) {
  for (const std::string& id : MovableObjects(leaveOut)) {
    // Objects move one by one, so a later one is tested against the new places of those before it.
    SetPosition(id, position, relative, skipTest);
  }
}

void ObjectGroup::MakeWhole(ObjectDefinition& definition, const std::string& id, Point position) {
  if (!MakeAnimated(definition, id, position)) return;
  Furnish(id, definition);
  if (definition.collider) SetCollider(id, *definition.collider);
}

}  // namespace nerth::earlier::before_new_collider

/*
 * Applies the moves of objects and reports contacts along the way. A tested move looks for one
 * overlapping collider at the new position, tells the scene, and stops there if the scene refuses;
 * otherwise the position, the caption and the picture follow. Each collider keeps its own contact
 * status from move to move, and showing and hiding go through the same path untested.
 */
#include "nerth/earlier/before_new_collider/box_collider.h"

#include <ranges>
#include <utility>

namespace nerth::earlier::before_new_collider {

using enum ColliderStatus;

void BoxCollider::Add(const ObjectRecord& object, std::string_view kind) {
  colliders_[object.id] = {.isTrigger = kind == "trigger"};
  list_.push_back(object.id);
}

void BoxCollider::Move(ObjectRecord& object, SharedPoint position, MoveKind kind) {
  if (Collider* collider = Find(colliders_, object.id)) {
    const bool tested = kind == MoveKind::kTested && !object.button && isLoad && !object.hidden;
    const auto other = tested ? FindOverlap(object, *position) : std::nullopt;
    if (!other) {
      ReportNoOverlap(object.id, *collider);
    } else if (ReportOverlap(object.id, *collider, *other)) {
      // Leaving here keeps the position, caption and picture as they were, though the contact's
      // status is already stored.
      return;
    }
  }
  if (!MayMove(object)) return;

  Adopt(object, position);
  object.PlaceCaption();
  // Off screen the picture stays behind, until the object's frame changes.
  if (!isLoad || kind == MoveKind::kHiding || IsOnScreen(object)) {
    object.CurrentNode().position = *position;
  }
}

// The flag must be cleared first, as `MayMove` turns down hidden objects.
void BoxCollider::Show(ObjectRecord& object) {
  object.hidden = false;
  Move(object, OriginalPositionOf(object), MoveKind::kUntested);
}

// The reverse order of `Show`: set earlier, the flag would stop the move. As hiding is untested, a
// contact still open is reported as ended.
void BoxCollider::Hide(ObjectRecord& object) {
  Move(object, kHidePos, MoveKind::kHiding);
  object.hidden = true;
}

std::optional<std::string> BoxCollider::FindOverlap(const ObjectRecord& mover, Point position) {
  // The box has the mover's present size but lies at the position asked for, so a refused move
  // never has to be undone.
  const engine::Box box{position, BoxOf(mover).size};
  for (const std::string& id : list_ | std::views::reverse) {
    const ObjectRecord& other = core_.objects.at(id);
    if (id != mover.id && IsOnScreen(other) && box.Meets(BoxOf(other))) return id;
  }
  return std::nullopt;
}

// Both reports store the status only after the callback, which may itself move the object.
bool BoxCollider::ReportOverlap(const std::string& id, Collider& mover, const std::string& other) {
  const bool solids = !mover.isTrigger && !colliders_.at(other).isTrigger;
  mover.target = other;
  mover.last = solids ? ColliderKind::kCollider : ColliderKind::kTrigger;
  // A mover that meets A and on its next move B hears `kBegan` with A, then `kMoved` with B; no
  // end is sent for A.
  const ColliderStatus status = mover.status == kIdle ? kBegan : kMoved;
  const bool refused = Tell(id, mover, status, " (trigger");
  mover.status = status;
  return refused && solids;
}

void BoxCollider::ReportNoOverlap(const std::string& id, Collider& mover) {
  // A scene that answers by hiding the mover would otherwise hear of the same end for ever.
  if (mover.status != kIdle && !std::exchange(mover.isEnding, true)) {
    Tell(id, mover, kEnded, "");
    mover.isEnding = false;
  }
  mover.status = kIdle;
}

bool BoxCollider::Tell(const std::string& id, Collider contact, ColliderStatus status,
                       std::string_view ending) {
  bool result = false;
  core_.dispatcher.Force(
      Callback::kCollider,
      [&](SceneEvent& scene) { result = scene.Collider(id, contact.target, contact.last, status); },
      fmt::format(": {} with {}{}", id, contact.target, ending));
  return result;
}

bool BoxCollider::MayMove(const ObjectRecord& object) const {
  // Objects of the effects scene move whichever scene is up. With none up, any object that is not
  // hidden does.
  const bool isHere = object.scene == core_.scenes.current || object.scene == kEffectsScene;
  return !object.hidden && (isHere || !isLoad);
}

}  // namespace nerth::earlier::before_new_collider

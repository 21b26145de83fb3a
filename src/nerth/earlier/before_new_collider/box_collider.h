#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/earlier/sharing_placement.h"
#include "nerth/earlier/before_new_collider/scene_event.h"

namespace nerth::earlier::before_new_collider {

// Finds contacts inside moves, by comparing the mover's upright box with those of the other
// colliders. Only the mover's side is told, and only when it moves.
class BoxCollider : public SharingPlacement {
 public:
  enum class MoveKind { kTested, kUntested, kHiding };

  using SharingPlacement::SharingPlacement;

  // Any kind but "trigger" is solid.
  void Add(const ObjectRecord& object, std::string_view kind);

  // A hidden object does not move, nor does another scene's while a scene is up.
  void Move(ObjectRecord& object, SharedPoint position, MoveKind kind);
  void Move(ObjectRecord& object, SharedPoint position) override {
    Move(object, position, MoveKind::kTested);
  }
  void Show(ObjectRecord& object) override;
  void Hide(ObjectRecord& object) override;

  // Whether a scene is up. It is false during start-up and switches, when nothing is tested.
  bool isLoad = false;

 private:
  struct Collider {
    bool isTrigger;
    ColliderStatus status = ColliderStatus::kIdle;
    std::string target;
    ColliderKind last = ColliderKind::kTrigger;
    bool isEnding = false;  // While the scene is being told of the end.
  };

  // The last in the list that is on screen and meets the mover's box at the position.
  std::optional<std::string> FindOverlap(const ObjectRecord& mover, Point position);
  // True if the scene refuses the move.
  bool ReportOverlap(const std::string& id, Collider& mover, const std::string& other);
  void ReportNoOverlap(const std::string& id, Collider& mover);
  // Takes a copy, as the callback may change the record. `ending` closes the failure line.
  bool Tell(const std::string& id, Collider contact, ColliderStatus status,
            std::string_view ending);
  bool MayMove(const ObjectRecord& object) const;

  Ids list_;
  IdMap<Collider> colliders_;
};

}  // namespace nerth::earlier::before_new_collider

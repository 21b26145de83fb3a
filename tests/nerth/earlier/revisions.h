/*
 * Joins each revision's module to a scene type that forwards its callbacks to a `Script`. The
 * fixtures differ in these two types alone and take start-up and the queries from `EarlierGame`.
 */
#pragma once

#include "earlier_game.h"
#include "nerth/earlier/before_new_animation/nerth_api.h"
#include "nerth/earlier/before_new_collider/nerth_api.h"
#include "nerth/earlier/before_new_effects/nerth_api.h"
#include "nerth/earlier/before_new_loader/nerth_api.h"

// A fixture for each revision.
namespace nerth::earlier {

class MovementScripted : public PhysicsScripted<before_new_loader::SceneEvent> {
 public:
  using PhysicsScripted::PhysicsScripted;

  void Movement(Point, MovementPhase) override { script_.Hear("Movement"); }
};

// Builds on `BasicScripted` because here `Loop` takes no time and `Collider` returns a decision,
// so the signatures of `PhysicsScripted` would not override them.
class BoxScripted : public BasicScripted<before_new_collider::SceneEvent> {
 public:
  using BasicScripted::BasicScripted;

  void Loop() override { script_.Hear("Loop"); }
  bool Collider(std::string_view mover, std::string_view other,
                before_new_collider::ColliderKind kind,
                before_new_collider::ColliderStatus status) override {
    // The words are picked by the enumerators' values, so both lists must keep the order of their
    // enumerations.
    const Strings kinds = {"trigger", "collider"};
    const Strings statuses = {"idle", "began", "moved", "ended"};
    return script_.Hear("Collider",
                        {std::string(mover), std::string(other), kinds[static_cast<int>(kind)],
                         statuses[static_cast<int>(status)]});
  }
};

class EarlierLoader : public EarlierGame<before_new_loader::NerthAPI, MovementScripted> {};
class EarlierEffects
    : public EarlierGame<before_new_effects::NerthAPI, PhysicsScripted<PhysicsScene>> {};
class EarlierAnimation
    : public EarlierGame<before_new_animation::NerthAPI, PhysicsScripted<PhysicsScene>> {};
class EarlierCollider : public EarlierGame<before_new_collider::NerthAPI, BoxScripted> {};

}  // namespace nerth::earlier

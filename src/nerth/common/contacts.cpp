/*
 * Keeps track of which bodies touch and reports it to the current scene. `Record` updates the
 * tables from engine contacts and `Tell` makes the calls, while `onCollision` repeats them for
 * lasting pairs. `collide_` gates `Record`, so contacts are dropped between `TurnOff` and the
 * timer of `TurnOnSoon`.
 */
#include "nerth/common/contacts.h"

namespace nerth {

std::optional<ContactPhase> Contacts::Record(const engine::Contact& contact) {
  if (!collide_ || !core_.dispatcher.Runs(Callback::kCollider)) return std::nullopt;
  // Projectile contacts give `kFinish` even when they begin, and never enter the tables, so they
  // get no `kStay`.
  if (contact.first.projectile || contact.second.projectile) return ContactPhase::kFinish;

  const Pair pair{contact.first.name, contact.second.name};
  if (contact.began) {
    touching_.insert({pair.first, pair.second});
    pairs_.insert(pair);
    return ContactPhase::kStart;
  }
  touching_.erase(pair.first);
  touching_.erase(pair.second);
  pairs_.erase(pair);
  return ContactPhase::kFinish;
}

void Contacts::Tell(const std::string& first, const std::string& second, ContactPhase phase) {
  core_.dispatcher.Force(Callback::kCollider,
                         [&](PhysicsScene& scene) { scene.Collider(first, second, phase); });
  core_.dispatcher.Force(Callback::kCollider,
                         [&](PhysicsScene& scene) { scene.Collider(second, first, phase); });
}

void Contacts::onCollision(Bodies& bodies) {
  // This comes before the check, so objects follow their bodies even in a scene without a
  // `Collider`.
  bodies.SyncCurrentScene();
  if (!core_.dispatcher.Runs(Callback::kCollider)) return;
  // The callback may end any of the contacts, so the walk is over a copy.
  for (const Pair& pair : std::vector(pairs_.begin(), pairs_.end())) {
    if (pairs_.contains(pair)) Tell(pair.first, pair.second, ContactPhase::kStay);
  }
}

void Contacts::TurnOff() {
  collide_ = false;
  touching_.clear();
  pairs_.clear();
}

void Contacts::TurnOnSoon() {
  core_.timers.After(1, [this] { collide_ = true; });
}

bool Contacts::IsColliding(std::string_view id, std::string_view other) const {
  if (!IsColliding(id)) return false;
  // A pair is stored in the order the engine reported, so both orders are tried.
  return pairs_.contains(Pair(id, other)) ||
         (IsColliding(other) && pairs_.contains(Pair(other, id)));
}

}  // namespace nerth

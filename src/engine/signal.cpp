#include "engine/signal.h"

namespace engine {

Subscription::Subscription(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  const Subscription replaced(std::exchange(slot_, std::move(other.slot_)));
  return *this;
}

Subscription::~Subscription() { Cancel(); }

void Subscription::Cancel() {
  // Freeing the callback may destroy this subscription, so that comes last.
  if (const auto slot = std::move(slot_)) slot->active = false;
}

bool Subscription::IsActive() const { return slot_ && slot_->active; }

}  // namespace engine

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "nerth/common/bodies.h"
#include "nerth/common/core.h"

namespace nerth {

// The pairs of bodies that touch, and the `Collider` calls about them.
class Contacts {
 public:
  explicit Contacts(Core& core) : core_(core) {}

  // Enters a report in the tables and gives its phase, or nothing if the scene is not listening.
  std::optional<ContactPhase> Record(const engine::Contact& contact);
  // Calls the current scene's `Collider` in both orders.
  void Tell(const std::string& first, const std::string& second, ContactPhase phase);
  // A frame's step: the objects follow their bodies, and the scene hears of each touching pair.
  void onCollision(Bodies& bodies);

  // A switch forgets all contacts and hears of none until just after it.
  void TurnOff();
  void TurnOnSoon();

  bool IsColliding(std::string_view id) const { return touching_.contains(id); }
  bool IsColliding(std::string_view id, std::string_view other) const;

 private:
  using Pair = std::pair<std::string, std::string>;

  Core& core_;
  bool collide_ = false;  // From just after the first switch.
  std::set<std::string, std::less<>> touching_;
  std::set<Pair> pairs_;
};

}  // namespace nerth

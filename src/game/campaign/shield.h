#pragma once

#include <string_view>

#include "game/scene.h"

namespace game::campaign {

// The bubble that takes one hit for the ship. One that is picked up lasts 20 seconds; the saved
// item's can be raised once a course, and lasts until it is hit.
class Shield {
 public:
  explicit Shield(nerth::NerthAPI& nerth) : nerth_(nerth) {}

  void Start(bool haveItemShield);
  bool IsUp() const { return var.shield; }
  // It still shows for a moment after it has dropped.
  bool Shows() const;

  // False if the item is not there to be used.
  bool RaiseItem();
  void PickUp(std::string_view id);
  void Drop();
  // Counts down the seconds on the ship, which stand still during a swallow.
  void Step(bool holing);

 private:
  void Raise();

  nerth::NerthAPI& nerth_;
  struct {
    bool haveItemShield = false;
    bool itemShieldUsed = false;
    bool shield = false;
    bool normalShield = false;  // It was picked up.
    int shieldCount = 0;        // Frames left.
  } var;
};

}  // namespace game::campaign

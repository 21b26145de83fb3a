#pragma once

#include <optional>
#include <string>

#include "game/scene.h"

namespace game::campaign {

// The close of a won course: the ship parks, and the alien climbs out and walks to the puzzle.
class EndRun {
 public:
  EndRun(nerth::NerthAPI& nerth, nerth::Action won) : nerth_(nerth), won_(std::move(won)) {}

  bool HasBegun() const { return var.animationOnEnd; }
  void Begin(bool withShield);
  // Each frame once the course has stopped. Before a boss there is nothing to walk to.
  void Arrive(const std::optional<std::string>& runToItem);

 private:
  void DropAlien(const std::string& item);
  void WalkTo(const std::string& item);

  nerth::NerthAPI& nerth_;
  nerth::Action won_;
  struct {
    bool animationOnEnd = false;
    bool canAnim = false;  // The ship has parked.
  } var;
};

}  // namespace game::campaign

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/scene.h"

namespace game {

// The black holes, boxes and asteroids that the Skull spits out, each used again and again.
class ObstaclePool {
 public:
  explicit ObstaclePool(nerth::NerthAPI& nerth);

  static std::vector<nerth::ObjectDefinition> Definitions();

  void Reset();
  // Sends an idle obstacle off to the left, if it finds one.
  void Launch(Point from);
  void Spin();

  bool IsBlackHole(std::string_view id) const;
  // A box or an asteroid.
  bool IsSolid(std::string_view id) const;
  // Makes an obstacle idle.
  void Release(std::string_view id);
  // Blows an obstacle up. Unless it is released, it is out of the fight for good.
  void Shatter(std::string_view id);

 private:
  struct Item {
    std::string id;
    bool busy = false;
    double spin = 0;  // Degrees a frame.
  };

  void Fly(Item& item, Point from);

  nerth::NerthAPI& nerth_;
  std::vector<Item> items_;
};

}  // namespace game

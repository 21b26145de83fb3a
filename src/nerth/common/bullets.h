#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "nerth/common/core.h"

namespace nerth {

struct Shot {
  std::string name;  // What `Collider` is told; many bullets may share one.
  std::string image;
  Point position;
  double angle = 0;  // 0 flies up, 90 to the right.
  double time = 1000;
  Ids ignore;  // The bodies that it passes through.
  std::optional<double> distance;
  bool noBody = false;
};

// Owns the bullets in flight: pictures with sensor bodies that vanish on their first hit.
class Bullets {
 public:
  struct Bullet {
    std::string name;
    Ids ignoreList;
    std::unique_ptr<engine::Picture> picture;
    std::unique_ptr<engine::Body> body;
    engine::Subscription flight;
    bool spent = false;
  };

  explicit Bullets(Core& core) : core_(core) {}

  void Shoot(const Shot& shot);
  // Removes the contact's bullet 1 ms from now, unless it passes through what it met.
  void RemoveOnHit(const engine::Contact& contact);
  // True for the end of a contact whose bullet has already hit. One hit is told only once.
  bool IsAfterHit(const engine::Contact& contact) const;
  void Clear() { live_.clear(); }

  const std::list<Bullet>& Live() const { return live_; }

 private:
  const ImageEntry* FindImage(std::string_view name) const;
  void Launch(Bullet& bullet, Point travel, double milliseconds);

  Core& core_;
  std::list<Bullet> live_;
};

}  // namespace nerth

/*
 * Creates bullets, flies them along a straight line and removes them when they land or hit.
 * Shoot() checks everything that can fail before it adds to the list, then Launch() starts a tween
 * that moves picture and body together. A hit goes through RemoveOnHit(), which marks the bullet
 * as spent and leaves the removal to a timer; IsAfterHit() reads that mark in between.
 */
#include "nerth/common/bullets.h"

#include <algorithm>
#include <stdexcept>

#include "nerth/common/bodies.h"

namespace nerth {
namespace {

// Far enough to cross the content area the long way.
constexpr double kBaseDistance = 480;

// If neither side is a projectile this gives the second, whose serial then matches no live bullet.
const engine::Contact::Side& BulletSide(const engine::Contact& contact) {
  return contact.first.projectile ? contact.first : contact.second;
}

const engine::Contact::Side& TargetSide(const engine::Contact& contact) {
  return contact.first.projectile ? contact.second : contact.first;
}

// Goes by serial because bullets may share a name. A bullet shot without a body never matches.
auto HasBody(std::uint64_t serial) {
  return [serial](const Bullets::Bullet& bullet) {
    return bullet.body && bullet.body->Serial() == serial;
  };
}

}  // namespace

void Bullets::Shoot(const Shot& shot) {
  if (core_.objects.contains(shot.name)) {
    core_.log("Bullet:Shoot() Already have an object with this id..");
    return;
  }
  const ImageEntry* image = FindImage(shot.image);
  const Size* size = image ? std::get_if<Size>(&image->size) : nullptr;
  auto picture = size ? core_.engine.display.NewPicture(image->file, *size) : nullptr;
  if (!picture) return;

  // Turns "0 is up" into a heading where 0 is to the right: 0 becomes -90, and 90 becomes 0.
  const double heading = shot.angle - 90;
  // A 20 x 10 picture flies 510 unless a distance is given.
  const double distance = shot.distance.value_or(kBaseDistance + size->x + size->y);
  const Point travel = engine::Direction(heading) * distance;
  // A flight that ends where the world cannot hold a body is no shot either.
  if (!engine::Body::CanStandAt(shot.position + travel)) return;
  std::unique_ptr<engine::Body> body;
  if (!shot.noBody) {
    try {
      body = core_.engine.physics.NewBody({.name = shot.name,
                                           .position = shot.position,
                                           .rotation = heading,
                                           .size = *size,
                                           .group = kBulletGroup,
                                           .sensor = true,
                                           .projectile = true});
    } catch (const std::invalid_argument&) {
      // As with a picture that is not configured, nothing is shot, and nothing is said.
      return;
    }
  }
  picture->position = shot.position;
  picture->rotation = heading;
  // Added before the launch, whose functions keep the bullet's address. A std::list never moves
  // its elements, so the address holds until the bullet is removed.
  Bullet& bullet = live_.emplace_back(Bullet{.name = shot.name,
                                             .ignoreList = shot.ignore,
                                             .picture = std::move(picture),
                                             .body = std::move(body)});
  Launch(bullet, travel, shot.time);
}

void Bullets::RemoveOnHit(const engine::Contact& contact) {
  const auto isHitter = HasBody(BulletSide(contact).serial);
  const auto bullet = std::ranges::find_if(live_, isHitter);
  if (bullet == live_.end()) return;
  if (std::ranges::count(bullet->ignoreList, TargetSide(contact).name) > 0) return;

  // Marked at once but removed later, so the body is not destroyed while its contact is being
  // handled. The timer searches by serial again, because the bullet may have landed or been
  // cleared by then, and in that case nothing is removed.
  bullet->spent = true;
  core_.timers.After(1, [this, isHitter] { live_.remove_if(isHitter); });
}

bool Bullets::IsAfterHit(const engine::Contact& contact) const {
  if (contact.began) return false;
  const auto bullet = std::ranges::find_if(live_, HasBody(BulletSide(contact).serial));
  // Passing through an ignored body leaves `spent` false, so the end of that contact does not
  // count as after a hit.
  return bullet != live_.end() && bullet->spent;
}

const ImageEntry* Bullets::FindImage(std::string_view name) const {
  const auto& images = core_.config.images;
  // Searches from the back, so the last of several entries with one name wins.
  const auto found = std::find_if(images.rbegin(), images.rend(),
                                  [name](const ImageEntry& image) { return image.name == name; });
  return found == images.rend() ? nullptr : &*found;
}

void Bullets::Launch(Bullet& bullet, Point travel, double milliseconds) {
  // Each position is computed from the start, not from the previous one, so rounding does not add
  // up. At progress 0.5 the bullet is half of `travel` away.
  const auto fly = [&bullet, start = bullet.picture->position, travel](double progress) {
    bullet.picture->position = start + travel * progress;
    if (bullet.body) bullet.body->SetPosition(bullet.picture->position);
  };
  const auto land = [this, landed = &bullet] {
    // Compares addresses, since names may repeat and a bullet may have no body.
    live_.remove_if([landed](const Bullet& other) { return &other == landed; });
  };
  bullet.flight = core_.engine.tweens.Start(milliseconds, fly, land);
}

}  // namespace nerth

/*
 * Takes each bomb link one way through waiting, exploded and finished. Step is meant to run once a
 * frame and counts only the frames in which the target is inside the zone; the frame its button
 * shows decides whether it blows up.
 */
#include "game/campaign/bombs.h"

#include "game/campaign/catalogue.h"

namespace game::campaign {
namespace {

constexpr Point kBombOffset{-65, 140};
constexpr double kZoneEnd = 460;
constexpr double kZoneEndInTurbo = 480;
constexpr int kLastFrameToPress = 4;
constexpr int kFrameOfCollapse = 10;

}  // namespace

void Bombs::Add(const BombLink& link) {
  nerth_.Position.Set(link.bomb, nerth_.Position.Get(link.explode).value() + kBombOffset);
  bombs_.push_back({link});
}

void Bombs::Step(bool turbo) {
  for (Bomb& bomb : bombs_) {
    const Point target = nerth_.Position.Get(bomb.link.explode).value();
    if (target.x <= 0 || target.x > (turbo ? kZoneEndInTurbo : kZoneEnd)) continue;
    ++bomb.bombTime;
    // Only frames 1 to 4 count, so a button pressed later no longer sets off the bomb. After a
    // blast in frame 2, the target stays until frame 10.
    if (bomb.bombExploded == State::kWaiting && bomb.bombTime <= kLastFrameToPress &&
        nerth_.Frame.Get(bomb.link.button) == kPressedButtonFrame) {
      Explode(bomb, target);
    }
    if (bomb.bombExploded == State::kExploded && bomb.bombTime >= kFrameOfCollapse) ClearAway(bomb);
  }
}

void Bombs::Explode(Bomb& bomb, Point target) {
  bomb.bombExploded = State::kExploded;
  // All bombs share these blast objects, so a new explosion takes them over from the one before.
  for (const auto& [id, offset] : kBlasts) {
    nerth_.Position.Set(id, target + offset);
    nerth_.Animation.Set(id, "default");
  }
  nerth_.Sound.Play({.sound = "bigExplosion"});
}

void Bombs::ClearAway(Bomb& bomb) {
  bomb.bombExploded = State::kFinish;
  for (const std::string& id : {bomb.link.explode, bomb.link.bomb}) {
    nerth_.Object.Hide(id);
    nerth_.Object.Uncache(id);
  }
}

}  // namespace game::campaign

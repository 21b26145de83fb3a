#pragma once

#include <string>
#include <string_view>

#include "game/campaign/shield.h"
#include "game/flight.h"
#include "game/scene.h"

namespace game::campaign {

// What moves the ship: the player's tilt, and the black holes that pull at it and swallow it.
class Helm {
 public:
  Helm(nerth::NerthAPI& nerth, const Shield& shield) : nerth_(nerth), shield_(shield) {}

  // In kids mode a black hole pulls weakly and never swallows.
  void Start(bool haveItemKidsMode) { var.haveItemKidsMode = haveItemKidsMode; }
  bool IsHoling() const { return var.holing; }
  // How much of its speed the course has lost to a swallow.
  double Drag() const;

  void Tilt(Point tilt) { var.lastGravity = SteeringFromTilt(tilt); }
  // One report of a contact with a black hole.
  void Pull(std::string_view hole, ContactPhase phase);
  void Movement(bool turbo);
  // While the ship is being swallowed. True once it is gone.
  bool StepSwallow();

 private:
  nerth::NerthAPI& nerth_;
  const Shield& shield_;
  struct {
    bool haveItemKidsMode = false;
    Point lastGravity;
    Point pos;  // The pull that the next steering step adds.
    bool setPos = false;
    int blackHoleTime = 0;  // Reports of this contact.
    std::string lastCollide;
    bool holing = false;
    Swallow swallow;
  } var;
};

}  // namespace game::campaign

#pragma once

#include "game/campaign/backdrop.h"
#include "game/campaign/bombs.h"
#include "game/campaign/catalogue.h"
#include "game/campaign/course_content.h"
#include "game/campaign/spawner.h"
#include "game/scene.h"

namespace game::campaign {

// A course on its way past the ship.
class Track {
 public:
  static constexpr double kSpeed = 5;
  // Between these screen positions a train runs at twice the course's speed.
  static constexpr double kRushFrom = 750;
  static constexpr double kRushTo = -350;

  explicit Track(nerth::NerthAPI& nerth) : nerth_(nerth) {}

  // Baby Mode leaves out the coins, and kids mode slows the course.
  void Lay(CourseKey key, bool haveItemBabyMode, bool haveItemKidsMode);

  double Speed() const { return var.trackSpeed; }
  bool IsAtEnd() const { return var.runningMeters > content_.endGameMetters; }
  const std::optional<std::string>& RunToItem() const { return content_.runToItem; }

  // `step` is negative while the course runs on.
  void Scroll(double step);
  void RushTrains(double step);
  void StepBombs(bool turbo) { bombs_.Step(turbo); }
  void Spin() { spawner_.Spin(); }
  // True once the course stands still.
  bool Brake();

 private:
  void Place(const Placement& placement);
  void PlaceTexts(CourseKey key);
  void PlaceStation(Point position);
  void ShiftObjects(double step);
  void ToFrontObjects();

  nerth::NerthAPI& nerth_;
  CourseContent content_;
  Backdrop backdrop_{nerth_};
  Spawner spawner_{nerth_};
  Bombs bombs_{nerth_};
  struct {
    double trackSpeed = kSpeed;
    double runningMeters = kContentWidth;  // The course x of the screen's right edge.
    bool texted = false;
    nerth::Ids trains;
  } var;
  // What does not scroll.
  const nerth::Ids shipGroup_{
      kShip,
      kShield,
      kShieldButton,
      kLifeIcons[0].id,
      kLifeIcons[1].id,
      kLaneRails[0].id,
      kLaneRails[1].id,
  };
};

}  // namespace game::campaign

#pragma once

#include <string>
#include <vector>

#include "game/campaign/course_content.h"

namespace game::campaign {

inline constexpr double kShipX = 120;
// Half of what a full tilt gives, in pixels a frame.
inline constexpr double kFairSteering = 5;

// Coins, shields and buttons are there to be touched.
bool IsPickUp(const Kind& kind);
// A bomb's target is none: it is gone before the ship gets there.
bool IsHazard(const Kind& kind);
// Like "bench at (1200, 258)".
std::string Describe(const Placement& placement);

struct Route {
  std::vector<double> heights;  // Of the ship after each frame, from frame 0.
  std::string failure;          // Why it stops short of the end run, if it does.
};

// A way through a course that touches every pick-up, steers only up and down and only fairly, and
// would clear every hazard with a body twice as high as the ship's.
Route FindRoute(CourseKey key);

}  // namespace game::campaign

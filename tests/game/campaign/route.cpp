/*
 * Finds out whether a course can be flown fairly, and how. Chart works out for each frame the set
 * of heights, or lanes, that clear the hazards and touch the pick-ups. FindRoute goes forward and
 * keeps every lane that can be reached within those sets, and Trace then goes backward to pick one
 * lane a frame. A frame is one step of Track::kSpeed, so a position along the course and a frame
 * number stand for each other.
 */
#include "campaign/route.h"

#include <fmt/format.h>

#include <bitset>
#include <cmath>

#include "game/campaign/courses.h"
#include "game/campaign/track.h"

namespace game::campaign {
namespace {

constexpr Size kShipBody{91, 38.4};
// Half the room that the ship is given: twice its height, and a little more than its length.
constexpr Size kBerth{kShipBody.x / 2 + 10, kShipBody.y};
// Pixels by which the ship must overlap a pick-up in height, so that a mere graze is not counted
// on.
constexpr double kFirmTouch = 6;
// Must be the height of a lane, here lane 12 as 40 + 12 * 5 = 100. Between lanes the first set
// could be empty, and Trace would find nothing to start from.
constexpr double kStartY = 100;

// The heights at which the ship can be, one frame's steering apart.
constexpr double kTopY = 40;
// Reaches from 40 down to 40 + 48 * 5 = 280.
constexpr int kLanes = 49;
using Lanes = std::bitset<kLanes>;

double HeightOf(int lane) { return kTopY + lane * kFairSteering; }

Lanes Within(double reach, double y) {
  Lanes lanes;
  for (int lane = 0; lane < kLanes; ++lane) lanes[lane] = std::abs(HeightOf(lane) - y) < reach;
  return lanes;
}

// The shifts drop what would leave the top or the bottom lane, so the ship stays within the range.
Lanes OneStepFrom(Lanes lanes) { return lanes | lanes << 1 | lanes >> 1; }

// A kind's body is given as a share of its picture.
Size HalfBody(const Kind& kind) { return kind.PictureSize() * kind.body / 2; }

// A black hole's body is round, and a turning asteroid sweeps a circle with its corners.
std::optional<double> Radius(const Kind& kind) {
  if (kind == kBlackHole) return HalfBody(kind).x;
  if (kind.id.starts_with("asteroid")) return Length(HalfBody(kind));
  return std::nullopt;
}

// What each frame of a course allows, and because of what.
class Chart {
 public:
  explicit Chart(CourseKey key) : content_(ContentOf(key)), headStart_(key.HeadStart()) {
    // The last frame is the one in which the finish comes to the right edge of the content. The
    // size must be set before the loop, because Allow ignores frames beyond it.
    frames.resize(FrameAtShip(content_.endGameMetters - kContentWidth + kShipX) + 1);
    for (const Placement& placement : content_.placements) {
      if (IsHazard(placement.kind)) Avoid(placement);
      if (IsPickUp(placement.kind)) {
        // For a pick-up with a half height of 15 this is 15 + 19.2 - 6 = 28.2 pixels either way.
        const double reach = HalfBody(placement.kind).y + kShipBody.y / 2 - kFirmTouch;
        Allow(FrameAtShip(placement.position.x), Within(reach, placement.position.y), placement);
      }
    }
  }

  // Names what bears on this frame alone; an earlier obstacle that kept the ship from the open
  // lanes is not listed.
  std::string Blame(int frame) const {
    std::string text = fmt::format("no fair way at x {}:", kShipX + Scrolled(frame));
    for (const Placement* cause : frames[frame].causes) {
      text += (IsPickUp(cause->kind) ? " must touch " : " must clear ") + Describe(*cause) + ";";
    }
    return text;
  }

  struct Frame {
    Lanes open = Lanes().set();
    // They point into content_, which must therefore live as long as the frames and stay
    // unchanged.
    std::vector<const Placement*> causes;
  };
  std::vector<Frame> frames;

 private:
  double Scrolled(int frame) const { return headStart_ + frame * Track::kSpeed; }
  int FrameAtShip(double x) const {
    // Rounds toward zero, so x has come to the ship or is less than a frame away.
    return static_cast<int>((x - kShipX - headStart_) / Track::kSpeed);
  }

  double ScreenX(const Placement& placement, int frame) const {
    const double x = placement.position.x - Scrolled(frame);
    const bool rushes = placement.kind == kTrain && x <= Track::kRushFrom;
    // From kRushFrom on, a train covers twice the distance and is a step ahead at once: with a
    // speed of 5, one that would be 100 pixels past that point is 205 past it.
    return rushes ? 2 * x - Track::kRushFrom - Track::kSpeed : x;
  }

  void Avoid(const Placement& hazard) {
    const Size half = HalfBody(hazard.kind);
    const std::optional<double> radius = Radius(hazard.kind);
    const double length = radius.value_or(half.x);
    for (int frame = FrameAtShip(hazard.position.x - Track::kRushFrom);; ++frame) {
      const double ahead = ScreenX(hazard, frame) - kShipX;
      // The gap left after the ship's own room, and 0 while the two are alongside.
      const double apart = std::max(std::abs(ahead) - kBerth.x, 0.0);
      if (apart < length) {
        // A round body is only as high as its chord at this gap: a radius of 50 with a gap of 30
        // gives 40.
        const double height = radius ? std::sqrt(length * length - apart * apart) : half.y;
        Allow(frame, ~Within(height + kBerth.y, hazard.position.y), hazard);
      } else if (ahead < 0) {
        // The hazard is behind the ship. While it is still ahead and out of reach, the loop goes
        // on.
        return;
      }
    }
  }

  void Allow(int frame, Lanes lanes, const Placement& cause) {
    // Frame 0 is the fixed start, and nothing is asked of the end run.
    if (frame < 1 || frame >= std::ssize(frames)) return;
    frames[frame].open &= lanes;
    frames[frame].causes.push_back(&cause);
  }

  const CourseContent content_;
  double headStart_;
};

// Goes backward through what can be reached in each frame, and steers only where it must.
std::vector<double> Trace(const std::vector<Lanes>& reached) {
  std::vector<double> heights(reached.size());
  int lane = 0;
  while (!reached.back()[lane]) ++lane;
  for (auto frame = std::ssize(reached) - 1; frame >= 0; --frame) {
    // Each reached lane came from itself or a neighbor one frame earlier, so if neither this lane
    // nor the one above was reached, the one below was.
    if (!reached[frame][lane]) lane += lane > 0 && reached[frame][lane - 1] ? -1 : 1;
    heights[frame] = HeightOf(lane);
  }
  return heights;
}

}  // namespace

bool IsPickUp(const Kind& kind) {
  return kind == kCoin || kind == kItemShield || kind == kBotBomba || kind == kSpaceButton;
}

bool IsHazard(const Kind& kind) {
  // A picture as high as the whole tile could not be passed at all; that is how targets are told
  // from hazards.
  return kind.body != Size{} && !IsPickUp(kind) && kind.PictureSize().y < kTileSize.y;
}

std::string Describe(const Placement& placement) {
  return fmt::format("{} at ({:.0f}, {:.0f})", placement.kind.id, placement.position.x,
                     placement.position.y);
}

Route FindRoute(CourseKey key) {
  const Chart chart(key);
  std::vector<Lanes> reached{Within(1, kStartY)};
  for (int frame = 1; frame < std::ssize(chart.frames); ++frame) {
    const Lanes next = OneStepFrom(reached.back()) & chart.frames[frame].open;
    // No lane is dropped before this, so an empty set proves that there is no way at this grid of
    // heights. The heights up to the frame before are returned with the reason.
    if (next.none()) return {Trace(reached), chart.Blame(frame)};
    reached.push_back(next);
  }
  return {Trace(reached)};
}

}  // namespace game::campaign

/*
 * Checks the course data itself, without running the game. Each test builds the content of one
 * course and holds it against its plan, the rules for placing things and the list of objects to
 * load. AreaOf and Texts turn placements and writing into areas in course positions, which the
 * tests for place and overlap share. Positions and distances count from the course's origin, so
 * the head start of a later part has to be added to any limit at its beginning.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "campaign/course_plans.h"
#include "campaign/route.h"
#include "game/campaign/cache_list.h"
#include "game/campaign/courses.h"
#include "game/campaign/layout.h"
#include "game/campaign/spawner.h"

namespace game::campaign {
namespace {

// An object that is spawned during the flight must still be wholly to the right of this when it
// appears.
constexpr double kScreenRight = 528;
// Pixels a frame with the turbo item, the worst case for things that pop into view.
constexpr double kFastestScroll = 12.5;
// Nothing but pick-ups and scenery lies on the opening screen or on the last one.
constexpr double kClearStart = 600;
// Counted back from the course's distance.
constexpr double kClearEnd = 560;
// How far to the left of its place a train is seen to rush.
constexpr double kTrainsRun = 290;

// The room that a picture or a text takes up.
struct Area {
  std::string name;
  Point center;
  Size half;
  // Then half.x serves as the radius.
  bool round = false;

  double Left() const { return center.x - half.x; }
  double Right() const { return center.x + half.x; }
  double Top() const { return center.y - half.y; }
  double Bottom() const { return center.y + half.y; }
};

Area AreaOf(const Placement& placement) {
  const Kind& kind = placement.kind;
  Area area{Describe(placement), placement.position, kind.PictureSize() / 2,
            kind == kBlackHole || kind == kCoin || kind.id.starts_with("asteroid")};
  // Moving the center left by half the run and widening by the same half keeps the right edge
  // where it was and puts the left edge 290 pixels further left.
  if (kind == kTrain) {
    area.name = "the run of the " + area.name;
    area.center.x -= kTrainsRun / 2;
    area.half.x += kTrainsRun / 2;
  }
  return area;
}

// Areas that merely touch do not overlap, so a box may stand exactly on another. A round area
// against a square one is compared by its bounding box, which is the stricter way.
bool Overlap(const Area& a, const Area& b) {
  const Point apart = a.center - b.center;
  if (a.round && b.round) return Length(apart) < a.half.x + b.half.x;
  return std::abs(apart.x) < a.half.x + b.half.x && std::abs(apart.y) < a.half.y + b.half.y;
}

class Layouts : public EveryCourse {
 protected:
  // For an unknown id the index equals the size, so at() throws instead of reading past the end.
  const Placement& Named(const std::string& id) const {
    return content.placements.at(std::ranges::find(content.placements, id, &Placement::id) -
                                 content.placements.begin());
  }

  // Their widths are generous guesses.
  std::vector<Area> Texts() const {
    std::vector<Area> areas;
    for (const auto& [id, text, position] : content.messages) {
      // Sizes are halves: 6 pixels a character to each side, so ten characters take up a width of
      // 120.
      areas.push_back({id, position, {6 * text.size(), 18}});
    }
    for (const Point digit : content.digits) {
      // Digits are stored relative to the head start, unlike messages and placements.
      const Point seen = digit + Point{key.HeadStart(), 0};
      areas.push_back({fmt::format("digit at ({}, {})", seen.x, seen.y), seen, {40, 45}});
    }
    return areas;
  }

  // Edges must meet exactly; half a pixel off counts as floating. On top of another object, the
  // center has to be over it, though the sides may stick out.
  bool StandsOnSomething(const Area& area) const {
    return area.Bottom() == kFloorY ||
           std::ranges::any_of(content.placements, [&](const Placement& other) {
             const Area below = AreaOf(other);
             return other.kind.support == kFloor && below.Top() == area.Bottom() &&
                    std::abs(below.center.x - area.center.x) <= below.half.x;
           });
  }

  // A kind without support needs its center on the screen, and one on rails must meet them
  // exactly. Of the others, kFloor rules out hanging, kCeiling rules out standing, and any further
  // value allows both.
  bool IsSupported(const Placement& placement) const {
    const Area area = AreaOf(placement);
    const Support support = placement.kind.support;
    if (support == kNone) return area.center.y >= 0 && area.center.y <= kTileSize.y;
    if (support == kRails) return area.Bottom() == kRailsY;
    return (support != kFloor && area.Top() <= 0) ||
           (support != kCeiling && StandsOnSomething(area));
  }

  // These are initialized in the order of declaration, and each needs the one before it.
  const CoursePlan& plan = GetParam();
  const CourseKey key = plan.key;
  const CourseContent content = ContentOf(key);
};

TEST_P(Layouts, HoldWhatIsPlanned) {
  auto counts = plan.counts;
  // Adds a zero for each kind that is placed but not planned, so that a stray object fails too and
  // not just a missing one.
  for (const Placement& placement : content.placements) counts.try_emplace(placement.kind.id, 0);
  for (const auto& [id, count] : counts) {
    const int placed = content.Count({id});
    EXPECT_EQ(placed, count) << id;
  }

  EXPECT_EQ(content.endGameMetters, plan.distance);
  const double end = Named(plan.end.CopyId(1)).position.x;
  // The big head stands 100 pixels beyond the finish: course 1, 9, 1 ends at 19471.5 and has it at
  // 19571.5.
  EXPECT_EQ(end, plan.distance + (plan.end == kBigHead ? 100 : 0));
  EXPECT_EQ(content.digits.size(), plan.end == kCodeBreaker ? 4U : 0U);
  EXPECT_EQ(content.station.has_value(), key.world == kSpace);
}

TEST_P(Layouts, LinkEachButtonToATargetSoonAfterIt) {
  // Must stop the test on a mismatch, since the loop indexes both lists with the same number.
  ASSERT_EQ(content.bomb.size(), plan.targets.size());
  double lastTarget = 0;
  for (std::size_t link = 0; link < content.bomb.size(); ++link) {
    const Placement& target = Named(content.bomb[link].explode);
    const double lead = target.position.x - Named(content.bomb[link].button).position.x;
    SCOPED_TRACE(Describe(target));
    EXPECT_EQ(target.kind.id, plan.targets[link].id);
    EXPECT_THAT(lead, testing::AllOf(testing::Ge(377), testing::Le(1467)));
    // Also makes the links run from left to right: after a target at 3000, the next may not stand
    // before 3200.
    EXPECT_GE(target.position.x - lastTarget, 200) << "the last blast is still going on";
    lastTarget = target.position.x;
  }
}

TEST_P(Layouts, PutEverythingInAProperPlace) {
  for (const Placement& placement : content.placements) {
    const Area area = AreaOf(placement);
    EXPECT_TRUE(IsSupported(placement)) << area.name << " is not on its floor, ceiling or screen";
    // Scenery without a body has to be supported, but may lie anywhere along the course.
    if (placement.kind.body == Size{}) continue;

    EXPECT_GE(area.Left(), key.HeadStart() + (IsPickUp(placement.kind) ? 300 : kClearStart))
        << area.name << " is too near the start";
    EXPECT_LE(area.Right(), plan.distance - kClearEnd) << area.name << " is in the end run";
    if (placement.kind.copies != kSpawned) continue;

    // Where the left edge is when its bucket is spawned, less one frame of the fastest scroll. The
    // start of a bucket is the tightest place: 10 pixels into it, an object with a half width of
    // 40 gets 10 - 40 = -30, while one further in gains room.
    const double appearsAt = kContentWidth + Spawner::kLead - kFastestScroll +
                             std::fmod(area.center.x, Spawner::kBucketLength) - area.half.x;
    EXPECT_GE(appearsAt, kScreenRight)
        << area.name << " pops into view: move it right, or to just before the full thousand";
  }
}

TEST_P(Layouts, LetNothingCoverAnythingElse) {
  std::vector<Area> areas = Texts();
  // Runs while the list holds nothing but texts; the placements join it afterwards.
  for (const Area& text : areas) {
    EXPECT_TRUE(text.Top() >= 20 && text.Bottom() <= kFloorY && text.Left() >= key.HeadStart() &&
                text.Right() <= plan.distance)
        << text.name << " cannot be read in passing";
  }
  for (const Placement& placement : content.placements) {
    // Left out of the comparison, so writing may lie on it.
    if (placement.kind != kPlaca) areas.push_back(AreaOf(placement));
  }
  // Takes each pair once and reports all overlaps in one run.
  for (auto first = areas.begin(); first != areas.end(); ++first) {
    for (auto second = first + 1; second != areas.end(); ++second) {
      if (Overlap(*first, *second)) ADD_FAILURE() << first->name << " overlaps " << second->name;
    }
  }
}

TEST_P(Layouts, LeaveAFairWayPastEveryPickUp) { EXPECT_EQ(FindRoute(key).failure, ""); }

TEST_P(Layouts, LoadWhatTheyPlace) {
  nerth::Ids placed;
  for (const Placement& placement : content.placements) {
    if (placement.kind.copies != kSpawned) placed.push_back(placement.id);
  }
  for (const Message& message : content.messages) placed.push_back(message.id);
  for (const BombLink& link : content.bomb) placed.push_back(link.bomb);
  const nerth::Ids loaded = CacheList(key, 0);
  // Exactly once: both a missing object and one listed twice fail. Spawned copies are not asked
  // for.
  for (const std::string& id : placed) EXPECT_EQ(std::ranges::count(loaded, id), 1) << id;
}

INSTANTIATE_TEST_SUITE_P(Campaign, Layouts, testing::ValuesIn(CoursePlans()), CourseName);

// The canvas is cut into rows 320 high, each 8064 further along the course. A y of 320 still
// belongs to the first row, 320.5 begins the second, and 1200 = 3 * 320 + 240 lies in the fourth.
TEST(Canvas, RowsCarryOnTheCourse) {
  EXPECT_EQ(ToCoursePosition({10, 320}), Point(10, 320));
  EXPECT_EQ(ToCoursePosition({10, -15}), Point(10, -15));
  EXPECT_EQ(ToCoursePosition({10, 320.5}), Point(8074, 0.5));
  EXPECT_EQ(ToCoursePosition({0, 1200}), Point(3 * 8064, 240));
}

}  // namespace
}  // namespace game::campaign

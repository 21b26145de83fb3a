/*
 * Flies every course in the running game with nothing but tilts. FindRoute works out a height for
 * each frame beforehand, SteerTo follows it, and the test watches for harm until the course hands
 * over to its challenge. A second suite leaves the ship alone and expects it to be lost, which
 * shows that the later levels do need steering.
 */
#include <gmock/gmock.h>

#include "campaign/course_plans.h"
#include "campaign/course_play.h"
#include "campaign/route.h"
#include "game/campaign/track.h"
#include "game/challenges.h"
#include "game/flight.h"

namespace game::campaign {
namespace {

constexpr int kEndRunFrames = 400;

// Both lookups must succeed: an end that is not in the map makes at() throw, and the result of
// FindChallenge is dereferenced unchecked.
const Challenge& ChallengeAt(const Kind& end) {
  const std::map<std::string_view, std::string_view> scenes = {
      {"memoryFuses", "fuziveis"}, {"machine", "pontos"},          {"codeBreaker", "codebreaker"},
      {"dogStatic", "chefaoDog"},  {"ninjaStatic", "chefaoNinja"}, {"bigHead", "chefaoHead"}};
  return *FindChallenge(scenes.at(end.id));
}

// After most ends the level stays as it was. A code breaker instead gets its place in this list,
// counted from 1: course 2, 4, 2 is third and gives 3. The order therefore matters, and a course
// left out would give 10.
int LevelAfter(const CoursePlan& plan) {
  constexpr CourseKey kCodebreakerCourses[] = {{1, 4, 1}, {1, 7, 1}, {2, 4, 2},
                                               {2, 7, 1}, {2, 8, 1}, {3, 1, 1},
                                               {3, 3, 1}, {3, 7, 1}, {3, 8, 1}};
  if (plan.end != kCodeBreaker) return plan.key.level;
  return static_cast<int>(std::ranges::find(kCodebreakerCourses, plan.key) - kCodebreakerCourses) +
         1;
}

class Flights : public EveryCourse {
 protected:
  void SetUp() override { play.Begin(plan.key); }

  void SteerTo(double height) {
    constexpr double kPixelsPerTilt = 20;
    // Positive when the ship is too low, as y grows downward. At y 110 with 100 wanted, the 10 is
    // cut to 5 and gives a tilt of 0.25 from level; at y 102 it is 2 and gives 0.1.
    const double climb = std::clamp(play.At(kShip).y - height, -kFairSteering, kFairSteering);
    play.device.Tilt(engine::kLevelTilt + Point{0, climb / kPixelsPerTilt});
  }

  // A shield would hide a hit, so the pilot is not to touch anything that hurts.
  std::string HarmTouched() const {
    // Asks first whether there is any contact at all, which spares most frames the walk through
    // the cached objects.
    if (!play.nerth.Object.IsColliding(kShip)) return "";
    for (const std::string& id : play.nerth.Info.CachedObjects()) {
      const auto& info = play.nerth.Info.Object(id);
      if (play.nerth.Object.IsColliding(kShip, id) && play.nerth.Prefab.Get(id) != kCoin.id &&
          !info.contains(kIsItemShield) && !info.contains(kIsBombButton)) {
        return id;
      }
    }
    return "";
  }

  const CoursePlan& plan = GetParam();
  CoursePlay play;
};

TEST_P(Flights, APilotWhoOnlyTiltsGetsEveryCoinAndReachesTheChallenge) {
  constexpr int kFramesPerLook = 50;
  const Route route = FindRoute(plan.key);
  // A failed search still returns the heights up to the obstacle, so it has to be ruled out before
  // the flight.
  ASSERT_EQ(route.failure, "");
  for (int frame = 1; frame < std::ssize(route.heights); ++frame) {
    SteerTo(route.heights[frame]);
    if (frame % kFramesPerLook == 0) {
      play.Frames(1);
    } else {
      // Either branch runs one frame, which keeps the game in step with the route; the costlier
      // look for placeholders is left to every fiftieth.
      play.device.RunFrames(1);
    }
    ASSERT_EQ(HarmTouched(), "") << "at x "
                                 << kShipX + plan.key.HeadStart() + frame * Track::kSpeed;
  }

  ASSERT_EQ(play.FlyOut(kEndRunFrames), "pre-challenge");
  const Challenge& challenge = ChallengeAt(plan.end);
  EXPECT_EQ(play.nerth.State().core.scenes.Find("pre-challenge")->event->variables.Get("load"),
            challenge.scene);
  EXPECT_EQ(play.global.world, challenge.world);
  EXPECT_EQ(play.global.level, LevelAfter(plan));
  EXPECT_EQ(play.global.totalGainedCoins, plan.counts.at(kCoin.id));
}

INSTANTIATE_TEST_SUITE_P(Campaign, Flights, testing::ValuesIn(CoursePlans()), CourseName);

// A suite of its own, so that it can run on fewer courses than Flights does.
class IdleFlights : public Flights {};

TEST_P(IdleFlights, AShipThatNeverSteersIsLost) {
  // Enough frames for the whole course and its end run, so a ship that got through would show up
  // as "pre-challenge" and not as a timeout.
  const int frames = static_cast<int>(plan.distance / Track::kSpeed) + kEndRunFrames;
  EXPECT_EQ(play.FlyOut(frames), "pre-gameplay");
}

std::vector<CoursePlan> FromLevelThree() {
  std::vector<CoursePlan> plans = CoursePlans();
  std::erase_if(plans, [](const CoursePlan& plan) { return plan.key.level < 3; });
  return plans;
}

INSTANTIATE_TEST_SUITE_P(Campaign, IdleFlights, testing::ValuesIn(FromLevelThree()), CourseName);

}  // namespace
}  // namespace game::campaign

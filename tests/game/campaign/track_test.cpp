/*
 * Each course test starts a course by its key, in most cases parks the ship where nothing can
 * touch it, runs the simulated device until some object has scrolled to a chosen x, and then
 * checks positions, steps per frame, sounds or visibility. Objects scroll to the left, so x falls
 * as time passes and one run can only meet its waiting points in falling order. The last test
 * needs no device and only looks at the list of names to cache.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "campaign/course_play.h"
#include "game/campaign/cache_list.h"
#include "game/puzzles/codes.h"

namespace game::campaign {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class CourseTrack : public testing::Test, protected CoursePlay {
 protected:
  // With the ship high above the course, where nothing touches it.
  void Watch(CourseKey key) {
    Begin(key);
    nerth.Position.Set(kShip, {120, -300});
  }

  void RunTo(std::string_view id, double x) {
    // The run stops at the first x at or below the target, so an object may stand a little past
    // it. A failed assertion ends only this helper; the calling test goes on.
    ASSERT_TRUE(device.RunUntil([&] { return At(id).x <= x; }, 100'000));
  }

  double MoveOfAFrame(std::string_view id) {
    const double before = At(id).x;
    Frames(1);
    return At(id).x - before;
  }
};

TEST_F(CourseTrack, ABombGoesOffOnlyIfItsButtonIsPressedInTime) {
  // The wall is halted at pressedAt + 5, one frame before the value of interest: the press is
  // first seen with the wall at 445, which is in time, or at 440, which is too late.
  for (const auto& [pressedAt, goesOff] : {std::pair{445, true}, {440, false}}) {
    SCOPED_TRACE(pressedAt);
    Watch({kBase, 3});
    RunTo("wall", pressedAt + 5);
    EXPECT_EQ(At("itemBomba") - At("wall"), Point(-65, 140));
    nerth.Frame.Set("botBomba", kPressedButtonFrame);
    Frames(1);
    EXPECT_EQ(Shows("explosionCollider1"), goesOff);
    EXPECT_EQ(Volume("sound-explosion.mp3").has_value(), goesOff);
    RunTo("botBomba", -300);
    EXPECT_EQ(Shows("wall"), !goesOff);
    EXPECT_EQ(Shows("itemBomba"), !goesOff);
  }
}

TEST_F(CourseTrack, ATrainRushesOnlyNearTheScreen) {
  Watch({kMetro, 2, 1});
  // The x values must fall, since a single run passes them all. The train moves 5 a frame with the
  // course and 10 in between, changing somewhere in 770 to 750 and again in -300 to -355.
  for (const auto& [x, move] : {std::pair{770, -5}, {750, -10}, {-300, -10}, {-355, -5}}) {
    RunTo("train", x);
    EXPECT_EQ(MoveOfAFrame("train"), move) << x;
  }
}

TEST_F(CourseTrack, TheMetroStartsOutsideOrInsideAndComesToANewStation) {
  Watch({kMetro, 2, 1});
  EXPECT_EQ(At("enterMetro"), Point(480, 160));
  Watch({kMetro, 3, 2});
  EXPECT_FALSE(Shows("enterMetro"));
  EXPECT_EQ(At("preTerra2"), Point(192, 160));

  // The third tile to be recycled brings the station, and every ninth after it.
  RunTo("terra3", -380);
  Frames(1);
  EXPECT_EQ(At("terraTransition"), At("terra5"));
  EXPECT_EQ(At("preTerra5"), At("terra3"));
  // The target is 768 - 5184 + 5 = -4411, which is 5 short of nine steps of 576. The two frames
  // after it carry the course past the point where the station must sit on a new tile.
  RunTo("terraTransition", 768 - 9 * 576 + 5);
  Frames(2);
  EXPECT_EQ(At("terraTransition"), At("terra2"));
}

TEST_F(CourseTrack, CopiesComeABucketAheadAndGoThreeBehind) {
  Watch({kBase, 3});
  Frames(1);
  EXPECT_EQ(At("tutSmall#P1").x, 895);
  EXPECT_FALSE(nerth.Info.Exists("tutBig#P1"));
  // From 900 down to -1515 the course has travelled 2415, which is 480 short of 2895. That is when
  // the next copy has to exist, and one frame later the old copy has to be gone.
  RunTo("tutSmall#P1", 900 + 480 - 2895);
  EXPECT_TRUE(nerth.Info.Exists("tutBig#P1"));
  Frames(1);
  EXPECT_FALSE(nerth.Info.Exists("tutSmall#P1"));
  EXPECT_TRUE(nerth.Info.Exists("tutBig#P1"));
}

TEST_F(CourseTrack, AnAsteroidKeepsItsSpinAndABlackHoleTurnsBackward) {
  Watch({kSpace, 4, 1});
  const std::string asteroid = nerth.Prefab.Spawn("asteroid2", Point{900, 100}).value();
  const std::string hole = nerth.Prefab.Spawn("blackHole", Point{900, 250}).value();
  const auto turn = [&](const std::string& id) {
    const double before = nerth.Rotation.Get(id).value();
    Frames(1);
    // The remainder folds the difference into -180 to 180, so a turn from 358 to 3 counts as 5 and
    // not as -355.
    return std::remainder(nerth.Rotation.Get(id).value() - before, 360);
  };
  const double spin = turn(asteroid);
  EXPECT_THAT(std::abs(spin), testing::AnyOf(3, 4, 5));
  EXPECT_EQ(turn(hole), -10);
  Frames(300);
  EXPECT_EQ(turn(asteroid), spin);
}

TEST_F(CourseTrack, CodebreakerCoursesShowTheirCodeSorted) {
  const auto digits = [&](CourseKey key) {
    Watch(key);
    std::string shown;
    for (int number = 1; number <= kCodeLength; ++number) shown += *nerth.Text.Get(DigitId(number));
    return shown;
  };
  EXPECT_EQ(digits({kBase, 4, 3}), "0123");
  // A digit that occurs twice in the code is shown twice.
  EXPECT_EQ(digits({kSpace, 1, 1}), "3368");
  // This must come before the next call of digits, which begins another course without a code to
  // show.
  EXPECT_EQ(MoveOfAFrame(DigitId(1)), -5);
  EXPECT_EQ(digits({kSpace, 1, 2}), "");
}

TEST_F(CourseTrack, TheAlienWalksToThePuzzleAndCoinsCountOnce) {
  Watch({kMetro, 1, 1});
  RunTo("machine", 475);
  ASSERT_TRUE(FramesUntil([&] { return Shows(kAlien); }, 200));
  EXPECT_NEAR(Length(At(kShip) - Point{100, 100}), 0, 0.1);
  // The coin lies on the waiting ship for many frames, yet the total at the end must be 1.
  nerth.Prefab.Spawn("coin", At(kShip));
  const auto emptyCockpit = nerth.Frame.Get(kShip);
  // Resuming must not give the ship the frame with the alien on board while the alien is out
  // walking.
  nerth.Pause.Set(true);
  nerth.Pause.Set(false);
  EXPECT_EQ(nerth.Frame.Get(kShip), emptyCockpit) << "the alien is in two places";
  ASSERT_TRUE(FramesUntil([&] { return IsFading(); }, 200));
  EXPECT_NEAR(At(kAlien).x, At("machine").x - 65, 2);
  EXPECT_NEAR(At(kAlien).y, 250, 0.1);
  ASSERT_TRUE(WaitFor("pre-challenge"));
  EXPECT_EQ(global.totalGainedCoins, 1);
}

// The flight home takes the longer the farther away the ship is.
TEST_F(CourseTrack, AShipFarOffTheCourseStillSetsOffHomeAtItsEnd) {
  Watch({kMetro, 1, 1});
  // At this size neighbouring doubles are about 0.0001 apart, so even a slow start of the flight
  // shows up in y within the 200 frames.
  constexpr Point kFarAway{120, -1e12};
  nerth.Position.Set(kShip, kFarAway);
  RunTo("machine", 475);
  ASSERT_TRUE(FramesUntil([&] { return At(kShip).y > kFarAway.y; }, 200));
  EXPECT_FALSE(Shows(kAlien));
}

TEST_F(CourseTrack, AKeyThatNamesNoCourseGivesAnEmptyOne) {
  // In turn: a first number too high, one too low, a level past the ninth, part 3 where only 2
  // exist, and zeros.
  for (const CourseKey key : {CourseKey{7, 1, 1}, {0, 1, 1}, {1, 10, 1}, {2, 1, 3}, {3, 0, 0}}) {
    Begin(key);
    Frames(100);
    EXPECT_TRUE(Shows(kShip));
  }
}

TEST(CourseOnATablet, RailsFillTheScreenAboveAndBelowTheLane) {
  CoursePlay play({.device = engine::DeviceProfile::kIPad});
  play.Begin({kMetro, 1, 2});
  play.Frames(20);
  const auto limit = play.nerth.Game.GetScreen().limit;
  const auto& [top, bottom] = kLaneRails;
  const Size half = play.nerth.Object.GetSize(top.id).value() / 2;
  // Each rail is placed by its centre, so half its height puts its edge exactly on the edge of the
  // lane. The full height must then cover the room above, where limit.up is negative.
  EXPECT_EQ(play.At(top.id), Point(240, -half.y));
  EXPECT_EQ(play.At(bottom.id), Point(240, kTileSize.y + half.y));
  EXPECT_GE(2 * half.y, -limit.up);
}

TEST(CacheList, NamesOnlyWhatTheCourseNeeds) {
  // The second argument picks the life icon: 1 brings lifeIcon1 and leaves lifeIcon2 out.
  EXPECT_THAT(CacheList({kBase, 1}, 1), IsSupersetOf({"alien", "msg5", "tutorial6", "lifeIcon1"}));
  for (const char* id : {"base1", "explosionCollider1", "lifeIcon2"}) {
    EXPECT_THAT(CacheList({kBase, 1}, 1), Not(Contains(id)));
  }
  for (const char* id : {"alien", "enterMetro", "itemBomba copy"}) {
    EXPECT_THAT(CacheList({kMetro, 2, 2}, 0), Not(Contains(id)));
  }
  EXPECT_THAT(CacheList({5, 1, 1}, 0), testing::ElementsAre("ship", "shield", "buttonItemShield"));
}

}  // namespace
}  // namespace game::campaign

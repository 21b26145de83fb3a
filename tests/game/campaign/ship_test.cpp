/*
 * Tests how the ship behaves in a running course: its speeds, damage, lives, shields, black holes
 * and the pause panel. The fixture sets saved flags, starts a course and puts objects right onto
 * the ship, so that a contact happens at a known frame. Most checks then count frames, and as
 * several helpers run frames themselves, the order of calls is part of what is measured.
 */
#include <gmock/gmock.h>

#include "campaign/course_play.h"

namespace game::campaign {
namespace {

constexpr char kExplosionSound[] = "sound-shipexplosion.mp3";

// The first course opens with a long empty room, into which the tests put what they need.
class CourseShip : public testing::Test, protected CoursePlay {
 protected:
  // Flags are saved before the scene loads, so the course starts with them. The extra frame lets
  // it begin.
  void Launch(std::initializer_list<const char*> flags = {}, CourseKey key = {}) {
    for (const char* flag : flags) nerth.Function.SetInfo(flag, true);
    Begin(key);
    Frames(1);
  }

  // The id of the new copy is returned so that a test can move it away again; value() throws if
  // nothing was spawned.
  std::string PutOnShip(const Kind& kind, double ahead = 0) {
    return nerth.Prefab.Spawn(kind.id, At(kShip) + Point{ahead, 0}).value();
  }

  // An energy field hits at once, and is gone before it can hit again.
  void Zap() {
    const std::string field = PutOnShip(kEnergy);
    Frames(2);
    nerth.Position.Set(field, kParkPos);
    Frames(2);
  }

  // Moves the shield that the course already has, so the course must contain one.
  void GiveShield() {
    nerth.Position.Set(kItemShield.id, At(kShip));
    Frames(3);
  }

  // Uses up a frame, and needs a course with the tutorial picture in it.
  double ScrollOfAFrame() {
    const double before = At(kIPhoneTutorial.id).x;
    Frames(1);
    return before - At(kIPhoneTutorial.id).x;
  }

  // Beside the ship and the buttons, where a tap means turbo.
  void TapAside() { device.Tap({300, 200}); }
  bool Exploded() const { return Volume(kExplosionSound).has_value(); }
  std::string Seconds() const { return Text(kShieldSeconds); }

  // Gives 0 if the condition holds already, and 1000 if it is not met in time, which then fails
  // the caller's comparison.
  int FramesTo(const std::function<bool()>& done) {
    int frames = 0;
    for (; frames < 1000 && !done(); ++frames) Frames(1);
    return frames;
  }
};

TEST_F(CourseShip, SavedFlagsSetTheSpeeds) {
  const struct {
    bool kids, turboItem;
    double cruise, turbo, afterSecondTap;
  } cases[] = {{false, false, 5, 10, 10}, {false, true, 5, 12.5, 5}, {true, false, 3.75, 7.5, 7.5}};
  for (const auto& [kids, turboItem, cruise, turbo, afterSecondTap] : cases) {
    // Both flags are set in each round, as those of the round before are still saved.
    nerth.Function.SetInfo("KidsModeActived", kids);
    nerth.Function.SetInfo("Turbo", turboItem);
    Launch();
    EXPECT_EQ(ScrollOfAFrame(), cruise);
    TapAside();
    EXPECT_EQ(ScrollOfAFrame(), turbo);
    TapAside();
    // A second tap ends the turbo with the turbo item; without it, the tap changes nothing.
    EXPECT_EQ(ScrollOfAFrame(), afterSecondTap);
  }
}

TEST_F(CourseShip, TheFirstCourseOfARunCruisesThoughStartUpTriedATap) {
  Launch();
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_THAT(nerth.Frame.Get(kShip), testing::AnyOf(2, 3)) << "not the cruise at " << frame;
    Frames(1);
  }
}

TEST_F(CourseShip, TurboSteersFasterRunsOutAndWaitsForAFullBar) {
  Launch({kBabyModeKey});
  Frames(10);
  TapAside();
  device.Tilt({0, -1});
  EXPECT_EQ(ScrollOfAFrame(), 10);
  EXPECT_NEAR(At(kShip).y, 112.5, 0.01);
  // With the frame above, this makes 100 frames of turbo, and the next still runs at 10.
  Frames(99);
  EXPECT_EQ(ScrollOfAFrame(), 10);
  TapAside();
  // The bar is not full yet, so the tap is ignored. This frame and the 99 counted below fill it.
  EXPECT_EQ(ScrollOfAFrame(), 5);
  EXPECT_EQ(FramesTo([&] { return nerth.Bar.Get(kTurboBar) == 100; }), 99);
}

TEST_F(CourseShip, AGrazeIsForgivenButALastingContactLosesTheCourse) {
  Launch();
  PutOnShip(kCoin);
  // Placed 50 pixels behind, so it soon scrolls clear of the ship.
  PutOnShip(kTutFino, -50);
  Frames(10);
  ASSERT_FALSE(Exploded());

  PutOnShip(kTutBig);
  // Lasting contact takes up to six frames to destroy the ship, and the fade follows 31 frames
  // after the explosion.
  EXPECT_LE(FramesTo([&] { return Exploded(); }), 6);
  EXPECT_EQ(FramesTo([&] { return IsFading(); }), 31);
  EXPECT_FALSE(Shows(kShip));
  EXPECT_TRUE(WaitFor("pre-gameplay"));
  EXPECT_EQ(global.totalGainedCoins, 0);
}

TEST_F(CourseShip, LivesTakeHitsAndComeBackWithALoss) {
  global.shipLifes = 2;
  Launch();
  EXPECT_EQ(At("lifeIcon2"), Point(280, 10));
  Zap();
  Zap();
  EXPECT_EQ(global.shipLifes, 1) << "the second hit came in the grace time";
  EXPECT_TRUE(Shows("lifeIcon1"));
  EXPECT_FALSE(Shows("lifeIcon2"));
  // Lets the grace time run out; a hit within it would cost nothing and spoil the count.
  Frames(15);
  EXPECT_EQ(nerth.Alpha.Get(kShip), 1);
  Zap();
  Frames(15);
  EXPECT_FALSE(Exploded());
  // The last life went with the hit before, so this one destroys the ship. The loss then restores
  // the two lives it began with.
  Zap();
  EXPECT_TRUE(Exploded());
  EXPECT_TRUE(WaitFor("pre-gameplay"));
  EXPECT_EQ(global.shipLifes, 2);
  EXPECT_EQ(global.shipLooseLifes, 0);
}

TEST_F(CourseShip, APickedUpShieldCountsDownTwentySeconds) {
  // The first level has no shield to pick up, the second has one.
  Launch({kBabyModeKey}, {kBase, 2});
  GiveShield();
  EXPECT_EQ(At(kShield), At(kShip));
  EXPECT_THAT(Seconds(), testing::AnyOf("20", "19"));
  // Out of the way of the course's own obstacles.
  nerth.Position.Set(kShip, {120, -200});
  // Twenty seconds at 30 frames each, with some play for the frames that GiveShield has run.
  EXPECT_NEAR(FramesTo([&] { return Seconds().empty(); }), 600, 2);
  EXPECT_TRUE(FramesUntil([&] { return nerth.Object.IsHided(kShield).value(); }, 30));
}

TEST_F(CourseShip, TheItemShieldIsRaisedOnceAndTakesOneHit) {
  Launch({"Shield"}, {kBase, 2});
  Tap(kShieldButton);
  GiveShield();
  EXPECT_FALSE(Shows(kShieldButton));
  EXPECT_TRUE(Shows(kShield));
  EXPECT_EQ(nerth.Bar.Get(kTurboBar), 100) << "that tap was no turbo";
  EXPECT_EQ(nerth.Alpha.Get(kItemShield.id), 1) << "a second shield is left lying";
  // Otherwise the ship would pick it up as soon as the first shield is gone.
  nerth.Position.Set(kItemShield.id, kParkPos);
  Frames(2);

  PutOnShip(kTutBig);
  Frames(40);
  EXPECT_FALSE(Exploded());
  // With the one hit spent, a tap must not raise the shield again, so the next hit is fatal.
  Tap(kShip);
  Frames(1);
  EXPECT_FALSE(Shows(kShield));
  Zap();
  EXPECT_TRUE(Exploded());
}

TEST_F(CourseShip, BabyModeHasNoDamageAndNoCoins) {
  Launch({kBabyModeKey});
  Zap();
  // Steers off the starting height for a while, then levels out; whatever is met on the way must
  // neither hurt nor count.
  device.Tilt({0, -0.6});
  Frames(60);
  device.Tilt(engine::kLevelTilt);
  EXPECT_EQ(FlyOut(2000), "pre-challenge");
  EXPECT_EQ(global.totalGainedCoins, 0);
}

TEST_F(CourseShip, ABlackHoleSwallowsTheShipAndStopsTheCourse) {
  Launch();
  // Further right than usual, which leaves room for the pull to be seen.
  nerth.Position.Set(kShip, {400, 100});
  const std::string hole = PutOnShip(kBlackHole, 80);
  EXPECT_NEAR(FramesTo([&] { return nerth.Scale.Get(kShip)->x < 1; }), 46, 2);
  Frames(20);
  // By now the scroll has stopped and the ship sits at the center of the hole.
  EXPECT_EQ(ScrollOfAFrame(), 0);
  EXPECT_NEAR(Length(At(kShip) - At(hole)), 0, 0.01);
  EXPECT_EQ(FramesTo([&] { return IsFading(); }), 111);
  EXPECT_TRUE(WaitFor("pre-gameplay"));
}

TEST_F(CourseShip, ASwallowedShipCannotCoastToAWin) {
  Launch({kBabyModeKey}, {kBase, 3});
  nerth.Position.Set(kShip, {400, -200});
  // Waits until the end of the course is near, so that a ship still moving on would reach it. Baby
  // mode does not help against a black hole.
  ASSERT_TRUE(device.RunUntil([&] { return At(kDogStatic.id).x < 750; }, 100'000));
  PutOnShip(kBlackHole, 80);
  EXPECT_EQ(FlyOut(300), "pre-gameplay");
}

TEST_F(CourseShip, InKidsModeABlackHoleOnlyPulls) {
  Launch({"KidsModeActived"});
  nerth.Position.Set(kShip, {400, 100});
  PutOnShip(kBlackHole, 80);
  // About twice the time in which a ship is swallowed outside this mode; here it is drawn back but
  // keeps its size.
  Frames(90);
  EXPECT_LT(At(kShip).x, 300);
  EXPECT_EQ(nerth.Scale.Get(kShip)->x, 1);
}

TEST_F(CourseShip, APauseAddsNeitherDamageNorPull) {
  for (const Kind& kind : {kTutBig, kBlackHole}) {
    Launch();
    const std::string id = PutOnShip(kind);
    Frames(2);
    nerth.Pause.Set(true);
    // Far longer than a contact needs to destroy the ship or a hole to swallow it, so time counted
    // during the pause would show.
    Frames(60);
    nerth.Position.Set(id, kParkPos);
    nerth.Pause.Set(false);
    Frames(10);
    EXPECT_FALSE(Exploded()) << id;
    EXPECT_EQ(nerth.Scale.Get(kShip)->x, 1) << id;
  }
}

TEST_F(CourseShip, ThePausePanelResumesRetriesAndLeaves) {
  global.shipLifes = 1;
  // Part 2 does not exist in this level, which makes the panel's "2 / 1" tell the chosen part from
  // the number of parts.
  Launch({}, {kBase, 1, 2});
  // Costs the only life, so that the retry below has one to give back.
  Zap();
  Tap("pauseGameplay");
  EXPECT_EQ(ScrollOfAFrame(), 0);
  EXPECT_EQ(Text("pauseInfoPart"), "Part   2 / 1");
  EXPECT_TRUE(Shows("pauseInfoPart"));
  Tap("pauseGameplay");
  EXPECT_EQ(ScrollOfAFrame(), 5) << "a tap on the button leaves no turbo behind";
  EXPECT_FALSE(Shows("pauseInfoPart") || Shows("retryGameplay"));

  Tap("pauseGameplay");
  Follow("retryGameplay", "pre-gameplay");
  EXPECT_EQ(global.shipLifes, 1);
  ASSERT_TRUE(WaitFor("gameplay"));
  Frames(1);
  Tap("pauseGameplay");
  Follow("menuGameplay", "levels");
  EXPECT_EQ(Volume("sound-menu.mp3"), 0.75);
}

}  // namespace
}  // namespace game::campaign

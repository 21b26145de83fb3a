/*
 * Tests how time drives the engine: timers, tweens, frame listeners, sensor readings and contacts,
 * and the order they run in. Most tests start callbacks that write to the fixture's log, step a
 * headless clock at 30 frames a second, and compare the log. The last two feed times by hand to
 * the stopwatch, the cadence and the steering, without an engine.
 */
#include <memory>
#include <stdexcept>

#include "engine/cadence.h"
#include "engine/steering.h"
#include "engine/stopwatch.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using Time = EngineTest;

TEST_F(Time, TimersRunBetweenFramesByDueTimeAndThenByAge) {
  const auto frames = engine.onFrame.Listen(Note("frame"));
  Timers timers(engine.clock);
  timers.After(40, Note("40"));
  timers.After(10, Note("10 first"));
  timers.After(10, Note("10 second"));
  timers.Every(30, Note("every 30"));
  // A delay of 0 counts as 1, so the outer callback runs at 1 and the inner at 2. Inside a
  // callback the clock shows its due time, not that of the next frame.
  timers.After(0, [&] { timers.After(1, [&] { EXPECT_EQ(engine.clock.Now(), 2); }); });

  headless.RunFrames(2);
  // Frames fall at 33.3 and 66.7, so the timers due at 10, 10 and 30 precede the first, and those
  // at 40 and 60 the second.
  EXPECT_THAT(log,
              ElementsAre("10 first", "10 second", "every 30", "frame", "40", "every 30", "frame"));
  EXPECT_DOUBLE_EQ(engine.clock.Now(), 2000.0 / 30);
}

TEST_F(Time, RoundingNeverMovesATimerOrATweenToAnotherFrame) {
  for (int round = 0; round < 300; ++round) {
    headless.RunFrames(1);
    // 100 ms is exactly three frames, but a frame's length has no exact binary form. Each round
    // starts four frames later, to try many different rounding errors.
    const auto timer = engine.clock.After(100, [] {});
    const auto tween = engine.tweens.Start(100, [](double) {});
    headless.RunFrames(3);
    ASSERT_FALSE(timer.IsActive() || tween.IsActive()) << round;
  }
}

TEST_F(Time, AFrameIsReadingTweensListenersContacts) {
  const auto first = engine.physics.NewBody({.size = {10, 10}});
  const auto second = engine.physics.NewBody({.size = {10, 10}, .sensor = true});
  engine.physics.Start();
  const auto contacts = engine.physics.onContact.Listen(Note("contact"));
  const auto frames = engine.onFrame.Listen(Note("frame"));
  // A tween of 1 ms takes its only step and ends within the first frame. The callbacks are
  // registered in the reverse of the expected order, so registration order cannot explain the
  // result.
  const auto tween = engine.tweens.Start(1, Note("step"), Note("done"));
  const auto readings = engine.onAccelerometer.Listen(Note("reading"));

  headless.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("reading", "step", "done", "frame", "contact"));
}

TEST_F(Time, ListenersMayAddAndCancelWhileTheyRun) {
  Subscription first, second, added;
  // The name is too long for the usual in-place string storage, so it lives on the heap. It is
  // read after first.Cancel(), which therefore must not destroy the running callback.
  first = engine.onFrame.Listen([&, name = std::string(40, 'x')](double) {
    first.Cancel();
    second.Cancel();
    added = engine.onFrame.Listen(Note("added"));
    log.push_back(name.substr(0, 1));
  });
  second = engine.onFrame.Listen(Note("second"));
  const auto third = engine.onFrame.Listen(Note("third"));

  headless.RunFrames(2);
  // The second listener is cancelled before its turn and never runs; the added one waits for the
  // next frame.
  EXPECT_THAT(log, ElementsAre("x", "third", "third", "added"));
}

TEST_F(Time, TimersAndTweensMayDestroyTheirOwners) {
  auto timers = std::make_unique<Timers>(engine.clock);
  timers->Every(5, [&] {
    timers.reset();
    log.push_back("timer");
  });
  timers->After(5, Note("died with its owner"));
  Subscription tween;
  // Assigning to the subscription cancels the tween that is running, so its end is not reported.
  // Its replacement takes its first step a frame later.
  tween = engine.tweens.Start(
      1, [&](double) { tween = engine.tweens.Start(1, Note("next")); }, Note("cancelled"));

  headless.RunFrames(1);
  EXPECT_THAT(TakeLog(), ElementsAre("timer"));
  headless.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("next"));
}

TEST_F(Time, WhatThrowsIsReportedAndTheGameGoesOn) {
  const auto fail = [](const auto&...) { throw std::runtime_error("broken"); };
  const auto timer = engine.clock.After(1, fail);
  const auto tween = engine.tweens.Start(1, fail, fail);
  const auto first = engine.onFrame.Listen(fail);
  const auto second = engine.onFrame.Listen(Note("frame"));
  const auto node = engine.display.NewCircle(5);
  node->onTouch = fail;

  headless.RunFrames(1);
  headless.Tap({0, 0});
  EXPECT_THAT(log, ElementsAre("frame"));
  // The timer, the tween's step and end, the first listener and the tap together give six errors.
  // Taking them also empties the list, which TearDown expects to find empty.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(6), testing::Each(HasSubstr("broken"))));
}

TEST_F(Time, AFadeReplacesTheLastOneAndEndsWithItsNode) {
  auto node = engine.display.NewCircle(5);
  engine.tweens.Fade(*node, 0, 200);
  headless.RunFrames(3);
  EXPECT_DOUBLE_EQ(node->alpha, 0.5);
  engine.tweens.Fade(*node, 0.9, 50);
  // Five frames are 167 ms, longer than the 100 ms the first fade had left, so it would have
  // reached 0 if it were still running.
  headless.RunFrames(5);
  EXPECT_EQ(node->alpha, 0.9);

  engine.tweens.Fade(*node, 0, 200);
  node.reset();
  headless.RunFrames(1);
}

TEST_F(Time, RunningStopsWhenDoneAtTheLimitAndOnExit) {
  Timers timers(engine.clock);
  timers.After(50, Note("done"));
  const auto done = [&] { return !log.empty(); };
  EXPECT_FALSE(headless.RunUntil(done, 45));
  EXPECT_EQ(engine.clock.Now(), 45);
  EXPECT_TRUE(headless.RunUntil(done, 1000));
  EXPECT_EQ(engine.clock.Now(), 50);

  timers.After(1, [&] { engine.Exit(3); });
  // Exit comes at 51, before the next frame at 66.7, and the clock stops there although ten frames
  // were asked for.
  headless.RunFrames(10);
  EXPECT_EQ(headless.ExitStatus(), 3);
  EXPECT_EQ(engine.clock.Now(), 51);
}

TEST_F(Time, ReadingsComeAtTheSetRateInTheAxesOfTheUprightDevice) {
  std::vector<Acceleration> readings;
  const auto listener =
      engine.onAccelerometer.Listen([&](const Acceleration& read) { readings.push_back(read); });
  // This puts the change of rate between two frames; 30 frames at 60 readings a second must still
  // give 60.
  headless.RunFor(7);
  engine.SetAccelerometerRate(60);
  headless.Tilt({0.25, -1});
  headless.Shake();
  headless.RunFrames(30);

  ASSERT_EQ(readings.size(), 60);
  // The axes trade places: the tilt's x of 0.25 arrives as y. A shake marks a single reading.
  EXPECT_EQ(readings[0].gravity, Vec2(-1, 0.25));
  EXPECT_TRUE(readings[0].isShake);
  EXPECT_FALSE(readings[1].isShake);

  Headless simulator({.simulator = true});
  const auto none = simulator.GetEngine().onAccelerometer.Listen(Note("reading"));
  simulator.RunFrames(3);
  EXPECT_THAT(log, IsEmpty());
}

TEST(RealTime, AStallGivesNeitherAJumpNorABurst) {
  Stopwatch stopwatch(5000);
  EXPECT_EQ(stopwatch.Look(5020), 20);
  // The stall lasts 3980 ms, but one look adds at most kLongestStep. SkipTo moves the mark without
  // adding anything, so the next look adds just 1.
  const double afterStall = stopwatch.Look(9000);
  EXPECT_EQ(afterStall, 20 + Stopwatch::kLongestStep);
  stopwatch.SkipTo(20000);
  EXPECT_EQ(stopwatch.Look(20001), afterStall + 1);

  Cadence frames(30, 0);
  frames.MovePast(afterStall);
  EXPECT_GT(frames.NextDue(), afterStall);
}

TEST(Keys, RampUpToFullTiltAndComeBackToExactlyLevel) {
  Steering steering;
  steering.Advance({1, -1}, 33);
  EXPECT_THAT(steering.Tilt().x, testing::AllOf(testing::Lt(0), testing::Gt(-0.5)));
  for (int i = 0; i < 5; ++i) steering.Advance({1, -1}, 33);
  // Six steps make 198 ms, enough for full tilt, and three without keys bring it back. The
  // comparisons are exact, so the ramp must land on its ends without overshooting.
  EXPECT_EQ(kLevelTilt + steering.Tilt(), Vec2(-0.5, 0));
  for (int i = 0; i < 3; ++i) steering.Advance({}, 33);
  EXPECT_EQ(steering.Tilt(), Vec2());
}

}  // namespace
}  // namespace engine

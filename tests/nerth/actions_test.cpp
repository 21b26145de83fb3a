/*
 * Checks moves, fades, waits, loops and timers by counting the frames after which each one reports
 * back. The fixture builds one object and one text; a test starts actions that leave a note when
 * done, and Timeline runs the game frame by frame and stamps each note with its frame. The
 * expected lists therefore fix both the frame and the order within it. The numbers fit 30 frames a
 * second.
 */
#include <limits>

#include "test_game.h"

namespace nerth {
namespace {

class Actions : public TestGame {
 protected:
  Actions() {
    Start([this] {
      nerth->Object.New({.id = "ship", .image = "point", .position = {0, 0}});
      nerth->Text.New({.id = "text"});
    });
  }

  // Each note of that many frames, with the number of its frame.
  Strings Timeline(int frames) {
    Strings timeline;
    for (int frame = 1; frame <= frames; ++frame) {
      device->RunFrames(1);
      for (const auto& note : TakeNotes()) timeline.push_back(fmt::format("{} {}", note, frame));
    }
    return timeline;
  }
};

TEST_F(Actions, AreDoneOnTheFrameAfterTheirLast) {
  // Each case holds the time in milliseconds, the frame on which the move and the fade report, and
  // the frame of the wait. 66 ms are 1.98 frames and end on frame 2, 67 ms are 2.01 and end on
  // frame 3. A move or fade needs at least two frames, a wait only one.
  const std::array<int, 3> cases[] = {{20, 2, 1},  {66, 2, 2},  {67, 3, 3},
                                      {100, 4, 4}, {250, 8, 8}, {1000, 31, 31}};
  for (const auto& [time, done, waited] : cases) {
    const Point target{time, -time};
    nerth->Move.Position("ship", target, time, Note("moved"));
    nerth->Transition.Alpha("text", time / 1000.0, time, Note("faded"));
    nerth->Wait.Time(time, Note("waited"));
    // 40 frames outlast the longest case, 31, so no note spills into the next one.
    EXPECT_THAT(Timeline(40),
                UnorderedElementsAre(fmt::format("moved {}", done), fmt::format("faded {}", done),
                                     fmt::format("waited {}", waited)));
    EXPECT_THAT(nerth->Position.Get("ship"), IsNear(target));
    EXPECT_NEAR(*nerth->Alpha.Get("text"), time / 1000.0, 1e-9);
  }
}

// As a move home from wherever the world has put an object may take.
TEST_F(Actions, ATimeTooLongToCountRunsOnAndOneThatIsNoNumberIsNone) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr Point kFarAway{1e12, 0};
  nerth->Position.Set("ship", kFarAway);
  // 5e12 ms are 1.5e11 frames, more than a 32-bit int can count. The step is still about 6.7 a
  // frame, enough to show in a double of this size.
  nerth->Move.Position("ship", {0, 0}, 5 * kFarAway.x, Note("moved"));
  nerth->Wait.Time(1e300, Note("waited long"));
  nerth->Wait.Time(-1e300, Note("waited"));
  nerth->Transition.Alpha("text", 0, kNaN, Note("faded"));
  EXPECT_THAT(Timeline(3), ElementsAre("waited 1", "faded 2"));
  EXPECT_LT(nerth->Position.Get("ship")->x, kFarAway.x);
  EXPECT_EQ(nerth->Alpha.Get("text"), 0);
}

TEST_F(Actions, AWaitWithoutAKeyTakesOneThatIsFreeEvenAfterTheLastNumber) {
  // Counting on from this key would overflow, and starting over at 1 would meet the next wait.
  nerth->Wait.Time(TimerKey{std::numeric_limits<int>::max()}, 100, Note("last"));
  nerth->Wait.Time(TimerKey{1}, 100, Note("first"));
  nerth->Wait.Time(30, Note("keyless"));
  // Neither is replaced.
  EXPECT_THAT(Timeline(5), ElementsAre("keyless 1", "last 4", "first 4"));
}

TEST_F(Actions, AMoveOnlyAddsItsStepsAndCanBeHalted) {
  nerth->Move.Position("ship", {150, 30}, 500, Note("moved"));
  // 500 ms make 15 steps of (10, 2), so five of them reach (50, 10).
  device->RunFrames(5);
  nerth->Move.Stop("ship");
  device->RunFrames(60);
  EXPECT_THAT(nerth->Position.Get("ship"), IsNear(Point(50, 10)));
  nerth->Position.Set("ship", {0, 0});
  // The ten steps that are left add (100, 20) to the new place, and the note follows on frame 11.
  nerth->Move.Play("ship");
  EXPECT_THAT(Timeline(20), ElementsAre("moved 11"));
  EXPECT_THAT(nerth->Position.Get("ship"), IsNear(Point(100, 20)));
}

TEST_F(Actions, AreReplacedByTheirKeyAndCancelledExceptTheFadeOfAText) {
  const auto startAll = [this](const std::string& name, double time) {
    nerth->Move.Position("ship", kSpot, time, Note(name + " move"));
    nerth->Transition.Alpha("ship", 0, time, Note(name + " fade"));
    nerth->Transition.Alpha("text", 0, time, Note(name + " text"));
    nerth->Wait.Time("key", time, Note(name + " wait"));
  };
  // Left alone, these would report on frame 2.
  startAll("old", 40);
  startAll("new", 100);
  EXPECT_THAT(Timeline(9), ElementsAre("new move 4", "new fade 4", "new text 4", "new wait 4"));

  startAll("cancelled", 100);
  nerth->Move.Cancel("ship");
  nerth->Transition.Cancel("ship", "Alpha");
  nerth->Transition.CancelAll("text");
  nerth->Wait.Cancel("key");
  EXPECT_THAT(Timeline(9), ElementsAre("cancelled text 4"));

  startAll("left", 100);
  nerth->Scene.Load("away");
  EXPECT_THAT(Timeline(9), IsEmpty());
  nerth->Scene.Load("home");
  EXPECT_THAT(Timeline(9), IsEmpty());
}

TEST_F(Actions, ALoopCallsAsOftenAsItIsTold) {
  nerth->Register.Loop(100, Note("slow"), 3);
  nerth->Register.Loop(0, Note("fast"), 2);
  // A count of 0 still gives one call.
  nerth->Register.Loop(200, Note("once"), 0);
  EXPECT_THAT(Timeline(20),
              ElementsAre("fast 1", "fast 2", "slow 4", "slow 7", "once 7", "slow 10"));
}

TEST_F(Actions, ADoneFunctionCanStartItsOwnActionAgain) {
  // The second move starts on frame 2, when the first is done, and takes four more: 6. The wait
  // gives 1 + 4 = 5.
  nerth->Move.Position("ship", kSpot, 0,
                       [this] { nerth->Move.Position("ship", kCenter, 100, Note("moved")); });
  nerth->Wait.Time("key", 0, [this] { nerth->Wait.Time("key", 100, Note("waited")); });
  EXPECT_THAT(Timeline(9), ElementsAre("waited 5", "moved 6"));
  EXPECT_THAT(nerth->Position.Get("ship"), IsNear(kCenter));
}

TEST_F(Actions, AStepFinishesItsTableAfterASwitch) {
  // The switch comes in the middle of a step: the wait due on the same frame is still called, the
  // later one is dropped.
  nerth->Wait.Time(0, [this] { nerth->Scene.Load("home"); });
  nerth->Wait.Time(0, Note("due"));
  nerth->Wait.Time(100, Note("later"));
  EXPECT_THAT(Timeline(9), ElementsAre("due 1"));
}

TEST_F(Actions, ADoneFunctionThatThrowsIsReportedOnce) {
  const auto fail = [] { throw std::runtime_error("ouch"); };
  nerth->Move.Position("ship", kSpot, 0, fail);
  nerth->Wait.Time(0, fail);
  device->RunFrames(9);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ouch"), HasSubstr("ouch")));
}

TEST_F(Actions, ATimerRunsThroughPausesAndSwitchesAndLogsEachFalse) {
  const auto no = [] { return false; };
  nerth->Register.Timer(1000, no);
  nerth->Register.Timer(
      1000, [] { return true; }, "key");
  // Replaces the timer above, whose true would log nothing. It fires at 1500 ms, between the
  // keyless timer's calls at 1000 and 2000.
  nerth->Register.Timer(1500, no, "key");
  nerth->Scene.Load("away");
  nerth->Pause.Set(true);
  TakeLog();
  device->RunFor(2000);
  EXPECT_THAT(TakeLog(), ElementsAre("Event:Timer() failed or not found: #loop@id1",
                                     "Event:Timer() failed or not found: #key'",
                                     "Event:Timer() failed or not found: #loop@id1"));
}

}  // namespace
}  // namespace nerth

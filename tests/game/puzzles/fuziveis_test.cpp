/*
 * Tests the puzzle of repeating a sequence of fuses, at level 6, where the sequence is 5, 1, 3, 2,
 * 4, 4. The tests sit through the countdown and the showing with WatchFuses, then touch fuses and
 * read which ones are lit.
 */
#include <gmock/gmock.h>

#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

using testing::ElementsAre;

class FusesPuzzle : public testing::Test {
 protected:
  FusesPuzzle() { play.Enter("fuziveis", 6); }

  Play play;
};

TEST_F(FusesPuzzle, CountsDownAndShowsTheSequenceWhateverIsTouched) {
  // Each digit stands for 30 frames, and the touch falls in the middle of them.
  for (const char* digit : {"3", "2", "1"}) {
    play.Frames(15);
    EXPECT_EQ(play.Text("initFusesTime"), digit);
    play.Tap("fuzivel2");
    play.Frames(15);
  }
  EXPECT_THAT(WatchFuses(play), ElementsAre(5, 1, 3, 2, 4, 4));
  EXPECT_EQ(play.Text("initFusesTime"), "");
}

TEST_F(FusesPuzzle, NeitherTheBackdropNorATouchWhileAFuseIsLitCountsAsWrong) {
  WatchFuses(play);
  play.device.Tap({96, 20});
  play.Tap("fuzivel5");
  play.Frames(25);
  // Fuse 5 is still lit from the right touch, so this wrong one is ignored. Fuse 1, the second in
  // the sequence, is then accepted.
  play.Tap("fuzivel3");
  EXPECT_THAT(LitFuses(play), ElementsAre(5));
  play.Frames(10);
  play.Tap("fuzivel1");
  EXPECT_THAT(LitFuses(play), ElementsAre(1));
}

TEST_F(FusesPuzzle, AWrongTouchBlinksAllFusesFiveTimesAndLoses) {
  WatchFuses(play);
  play.Tap("fuzivel1");
  // The right fuse comes after the mistake, and must not mend it.
  play.Tap("fuzivel5");
  int blinks = 0;
  while (play.FramesUntil([&] { return LitFuses(play).size() == 5; }, 10)) {
    ASSERT_TRUE(play.FramesUntil([&] { return LitFuses(play).empty(); }, 10));
    // Also ends the loop if the blinking should go on without end.
    ASSERT_LE(++blinks, 5);
  }
  EXPECT_EQ(blinks, 5);
  EXPECT_EQ(play.Text("infoFuziveis"), "You lose!");
  ASSERT_TRUE(play.WaitFor("endgame"));
  EXPECT_TRUE(play.ShowsLoss());
}

}  // namespace
}  // namespace game

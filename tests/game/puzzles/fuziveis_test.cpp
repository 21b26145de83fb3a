#include <gmock/gmock.h>

#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

using testing::ElementsAre;

class FuziveisTest : public testing::Test {
 protected:
  FuziveisTest() { play.Enter("fuziveis", 6); }

  Play play;
};

TEST_F(FuziveisTest, CountsDownAndShowsTheSequenceWhateverIsTouched) {
  for (const char* digit : {"3", "2", "1"}) {
    play.Frames(15);
    EXPECT_EQ(play.nerth.Text.Get("initFusesTime"), digit);
    play.Tap("fuzivel2");
    play.Frames(15);
  }
  EXPECT_THAT(WatchFuses(play), ElementsAre(5, 1, 3, 2, 4, 4));
  EXPECT_EQ(play.nerth.Text.Get("initFusesTime"), "");
}

TEST_F(FuziveisTest, NeitherTheBackdropNorATouchWhileAFuseIsLitCountsAsWrong) {
  WatchFuses(play);
  play.device.Tap({96, 20});
  play.Tap("fuzivel5");
  play.Frames(25);
  play.Tap("fuzivel3");
  EXPECT_THAT(LitFuses(play), ElementsAre(5));
  play.Frames(10);
  play.Tap("fuzivel1");
  EXPECT_THAT(LitFuses(play), ElementsAre(1));
}

TEST_F(FuziveisTest, AWrongTouchBlinksAllFusesFiveTimesAndLoses) {
  WatchFuses(play);
  play.Tap("fuzivel1");
  play.Tap("fuzivel5");
  int blinks = 0;
  while (play.FramesUntil([&] { return LitFuses(play).size() == 5; }, 10)) {
    ASSERT_TRUE(play.FramesUntil([&] { return LitFuses(play).empty(); }, 10));
    ASSERT_LE(++blinks, 5);
  }
  EXPECT_EQ(blinks, 5);
  EXPECT_EQ(play.nerth.Text.Get("infoFuziveis"), "You lose!");
  ASSERT_TRUE(play.WaitFor("endgame"));
  EXPECT_TRUE(play.ShowsLoss());
}

}  // namespace
}  // namespace game

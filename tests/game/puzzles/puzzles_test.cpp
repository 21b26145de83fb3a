#include <gtest/gtest.h>

#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

class PuzzleTest : public testing::TestWithParam<const char*> {
 protected:
  Play play;
};

TEST_P(PuzzleTest, CanBeLostAndThenWonAtTheFirstAndTheLastLevel) {
  for (const int level : {1, kLevelCount}) {
    play.Enter(GetParam(), level);
    EXPECT_EQ(play.Volume("sound-challenge.mp3"), 0.75);
    LosePuzzle(play);
    EXPECT_TRUE(play.ShowsLoss()) << "level " << level;

    play.Tap("retry");
    ASSERT_TRUE(play.WaitFor("pre-challenge"));
    play.Tap("continue");
    ASSERT_TRUE(play.WaitFor(GetParam()));
    WinPuzzle(play);
    EXPECT_TRUE(play.ShowsWin()) << "level " << level;
  }
}

TEST_P(PuzzleTest, CanBeWonAtEveryOtherLevelAndAtOneOutsideTheTables) {
  for (const int level : {0, 2, 3, 4, 5, 6, 7, 8, 12}) {
    play.Enter(GetParam(), level);
    WinPuzzle(play);
    EXPECT_TRUE(play.ShowsWin()) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Each, PuzzleTest,
                         testing::Values("codebreaker", "elementos", "fuziveis", "pontos"),
                         [](const auto& test) { return test.param; });

TEST(PuzzleExitTest, APressDuringTheFadeInLeavesThePuzzleAbleToEnd) {
  Play play;
  for (const auto& [puzzle, exit] :
       {std::pair{"codebreaker", "exitCode"}, std::pair{"elementos", "backElements"}}) {
    play.nerth.Scene.Load({.scene = puzzle, .fade = true});
    ASSERT_TRUE(play.FramesUntil([&, button = exit] { return play.Shows(button); }, 20));
    play.Tap(exit);
    WinPuzzle(play);
    EXPECT_TRUE(play.ShowsWin()) << puzzle;
  }
}

}  // namespace
}  // namespace game

/*
 * Runs the same checks on all four puzzles: each can be lost, retried and won, at levels inside
 * and outside the tables. The solvers do the playing, so these tests hold whatever the puzzles
 * have in common, including their music and their way to the result screen.
 */
#include <gtest/gtest.h>

#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

class EveryPuzzle : public testing::TestWithParam<const char*> {
 protected:
  Play play;
};

TEST_P(EveryPuzzle, CanBeLostAndThenWonAtTheFirstAndTheLastLevel) {
  for (const int level : {1, kLevelCount}) {
    play.Enter(GetParam(), level);
    EXPECT_EQ(play.Volume("sound-challenge.mp3"), 0.75);
    LosePuzzle(play);
    EXPECT_TRUE(play.ShowsLoss()) << "level " << level;

    play.Follow("retry", "pre-challenge");
    play.Follow("continue", GetParam());
    WinPuzzle(play);
    EXPECT_TRUE(play.ShowsWin()) << "level " << level;
  }
}

TEST_P(EveryPuzzle, CanBeWonAtEveryOtherLevelAndAtOneOutsideTheTables) {
  // 0 and 12 lie outside the tables, and must still give a puzzle that can be won.
  for (const int level : {0, 2, 3, 4, 5, 6, 7, 8, 12}) {
    play.Enter(GetParam(), level);
    WinPuzzle(play);
    EXPECT_TRUE(play.ShowsWin()) << "level " << level;
  }
}

// The last argument names each test after its puzzle.
INSTANTIATE_TEST_SUITE_P(, EveryPuzzle,
                         testing::Values("codebreaker", "elementos", "fuziveis", "pontos"),
                         [](const auto& test) { return test.param; });

TEST(PuzzleExit, APressDuringTheFadeInLeavesThePuzzleAbleToEnd) {
  Play play;
  for (const auto& [puzzle, exit] :
       {std::pair{"codebreaker", "exitCode"}, std::pair{"elementos", "backElements"}}) {
    play.nerth.Scene.Load({.scene = puzzle, .fade = true});
    // The button is on screen before the fade is over, and the press comes in that gap. WinPuzzle
    // then waits for the fade to end, and would fail if the press had left the puzzle stuck or
    // already lost.
    ASSERT_TRUE(play.FramesUntil([&, button = exit] { return play.Shows(button); }, 20));
    play.Tap(exit);
    WinPuzzle(play);
    EXPECT_TRUE(play.ShowsWin()) << puzzle;
  }
}

}  // namespace
}  // namespace game

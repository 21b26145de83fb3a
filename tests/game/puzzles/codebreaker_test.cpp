/*
 * Checks the scoring of guesses by itself, then plays the code puzzle through its buttons to see
 * how verdicts, clock and pauses interact. The fixture enters level 1 in a game of its own for
 * each test. ContinueWith reloads the scene with a chosen time left, so that a test can begin
 * close to the end of the clock, and the tests then read the clock, the message and the frames of
 * the digits.
 */
#include <gmock/gmock.h>

#include "game/numbered.h"
#include "game/puzzles/guess.h"
#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr Code kWrongGuess{2, 9, 0, 1};  // At level 1, one exact and two misplaced.

// An exact match uses up its digit first: for the code 1 2 3 4, the guess 4 5 5 4 scores one
// exact, and its first 4 finds nothing left to match. Likewise 5 1 1 5 scores a single misplaced
// digit, since the code has one 1 for the two guessed.
TEST(Guesses, EachDigitOfTheCodeServesOnce) {
  const struct {
    Code code;
    Code guess;
    GuessScore score;
  } cases[] = {
      {{1, 2, 3, 4}, {1, 2, 3, 4}, {4, 0}}, {{1, 2, 3, 4}, {4, 3, 2, 1}, {0, 4}},
      {{1, 2, 3, 4}, {5, 6, 7, 0}, {0, 0}}, {{1, 2, 3, 4}, {1, 2, 3, 1}, {3, 0}},
      {{1, 2, 3, 4}, {5, 1, 1, 5}, {0, 1}}, {{1, 2, 3, 4}, {4, 5, 5, 4}, {1, 0}},
      {{9, 9, 0, 4}, {5, 0, 9, 5}, {0, 2}},
  };
  for (const auto& [code, guess, score] : cases) {
    EXPECT_EQ(ScoreGuess(code, guess), score) << testing::PrintToString(guess);
  }
}

class CodebreakerPuzzle : public testing::Test {
 protected:
  CodebreakerPuzzle() { play.Enter("codebreaker", 1); }

  // Takes the code of level 1, so that kCodes[0] stays the right guess. A time of 5500 shows as
  // "5" on the clock.
  void ContinueWith(double time) {
    play.nerth.Scene.Load(
        {.scene = "codebreaker",
         .parameters = {{"code", kCodes[0]}, {"time", time}, {"isRunning", true}}});
  }

  std::vector<int> FramesOf(std::string_view stem, int count) const {
    std::vector<int> frames;
    for (int number = 1; number <= count; ++number) {
      frames.push_back(play.nerth.Frame.Get(Numbered(stem, number)).value());
    }
    return frames;
  }

  void Suspend() { play.device.SendApplicationEvent(engine::ApplicationEvent::kSuspend); }
  std::string Clock() const { return play.Text("codeTime"); }
  std::string Message() const { return play.Text("infoCodeBreaker"); }

  Play play;
};

TEST_F(CodebreakerPuzzle, AWrongGuessMovesToThePreviousRowWhileTheClockRunsOn) {
  EXPECT_EQ(Clock(), "140");
  Guess(play, kWrongGuess);
  play.Frames(30);
  EXPECT_EQ(Message(), "Wrong code!");
  // The verdict is still on screen, so these taps must do nothing. Were the first taken, the first
  // wheel would show 3 instead of 2.
  for (const char* button : {"arrowUp1", "exitCode", "pauseCodebreaker"}) play.Tap(button);
  // The digit 0 is shown by frame 10, so the guess 2 9 0 1 reads 2, 9, 10, 1.
  EXPECT_THAT(FramesOf("number", 4), ElementsAre(2, 9, 10, 1));
  EXPECT_THAT(FramesOf("correct", 2), ElementsAre(1, 5));

  play.Frames(35);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(Clock(), "137");
  EXPECT_THAT(FramesOf("number", 4), testing::Each(10));
  EXPECT_THAT(FramesOf("last", 4), ElementsAre(2, 9, 10, 1));
  EXPECT_THAT(FramesOf("correct", 2), ElementsAre(5, 1));
  EXPECT_THAT(FramesOf("position", 2), ElementsAre(5, 2));
  EXPECT_EQ(play.nerth.Rotation.Get("arrowDw1"), 180);

  // Guess counts its taps from 0 0 0 0, so this second guess depends on the wheels having gone
  // back to zero after the first.
  WinPuzzle(play);
  EXPECT_TRUE(play.ShowsWin());
  play.Enter("codebreaker", 9);
  EXPECT_EQ(Clock(), "60");
  EXPECT_THAT(FramesOf("last", 4), testing::Each(10));
}

TEST_F(CodebreakerPuzzle, TheClockRunsOutOnAWrongGuessButNotOnAFoundCode) {
  for (const Code& guess : {kWrongGuess, kCodes[0]}) {
    ContinueWith(1500);
    Guess(play, guess);
    ASSERT_TRUE(play.WaitFor("endgame", 100));
    EXPECT_EQ(play.ShowsWin(), guess == kCodes[0]);
  }
}

// The guess is right but comes too late: the loss stands, and no message may claim otherwise.
TEST_F(CodebreakerPuzzle, ACodeFoundAfterTheClockRanOutIsNotAnnounced) {
  ContinueWith(1010);
  play.Frames(1);
  Guess(play, kCodes[0]);
  ASSERT_TRUE(play.WaitFor("endgame"));
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(play.ShowsLoss());
}

// The suspend opens the pause, and the resume does not close it, so 40 frames later the clock
// still shows the 5 it had.
TEST_F(CodebreakerPuzzle, APauseStopsTheClockAndItsRetryStartsAfresh) {
  ContinueWith(5500);
  Suspend();
  play.device.SendApplicationEvent(engine::ApplicationEvent::kResume);
  play.Frames(40);
  EXPECT_EQ(Clock(), "5");
  play.Follow("retryCodebreaker", "pre-challenge");
  play.Follow("continue", "codebreaker");
  // Level 1 starts from 140, so this is a fresh clock that has begun to run, not the one that was
  // paused.
  EXPECT_EQ(Clock(), "139");
  EXPECT_FALSE(play.Shows("layerCodebreaker"));
}

TEST_F(CodebreakerPuzzle, APauseAndAVerdictNeverLockEachOther) {
  play.Tap("pauseCodebreaker");
  play.Tap("submitCode");
  play.Tap("pauseCodebreaker");
  // The submit fell between the two taps on the pause button, so it must not have been judged, not
  // even once the pause is over.
  play.Frames(2);
  EXPECT_EQ(Message(), "");

  Guess(play, kWrongGuess);
  play.Frames(2);
  ASSERT_EQ(Message(), "Wrong code!");
  Suspend();
  EXPECT_TRUE(play.Shows("layerCodebreaker"));
  play.Tap("pauseCodebreaker");
  // A pause opened in the middle of a verdict must not swallow the verdict's end, or the wheels
  // would stay locked and the next guess would fail.
  ASSERT_TRUE(play.FramesUntil([&] { return Message().empty(); }, 70));

  Guess(play, kCodes[0]);
  // This time nobody closes the pause, and the win must come through all the same.
  Suspend();
  ASSERT_TRUE(play.WaitFor("endgame", 100));
  EXPECT_TRUE(play.ShowsWin());
}

}  // namespace
}  // namespace game

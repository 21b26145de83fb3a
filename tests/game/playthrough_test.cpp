/*
 * Plays the game through its own buttons from the main menu, and checks the progress that wins and
 * losses leave behind. OpenFirstLevel walks from the menu to a level's intro, and PlayLevel goes
 * on from there, handing bosses to the fight pilot and other challenges to the puzzle solvers,
 * until the result screen is up. The first test then compares the completion bar with that of a
 * second run on the same folder, and the second looks at locks and files after losses.
 */
#include <gmock/gmock.h>

#include "bosses/boss_pilot.h"
#include "game/challenges.h"
#include "play.h"
#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

// Must start on the main menu, and ends on the intro, where PlayLevel takes over.
void OpenFirstLevel(Play& play, const Challenge& challenge) {
  play.Follow(fmt::format("play{}", challenge.stem), "levels");
  play.Follow(LevelButtonId(1, challenge.world), "pre-challenge");
}

// From the intro to the result screen.
void PlayLevel(Play& play, const Challenge& challenge, bool toWin) {
  play.Follow("continue", challenge.scene);
  if (challenge.isBoss) {
    toWin ? WinFight(play) : LoseFight(play);
  } else {
    toWin ? WinPuzzle(play) : LosePuzzle(play);
  }
  ASSERT_TRUE(play.WaitFor("endgame"));
}

// The fights are full of chance, so the pilot may take a second go, as a player would.
void WinLevel(Play& play, const Challenge& challenge) {
  PlayLevel(play, challenge, true);
  if (challenge.isBoss && play.ShowsLoss()) {
    play.Follow("retry", "pre-challenge");
    PlayLevel(play, challenge, true);
  }
  ASSERT_TRUE(play.ShowsWin());
}

TEST(Playthrough, AllLevelsAreWonInOrderAndARestartFindsThemSo) {
  const support::TemporaryFolder documents;
  {
    Play play({.documents = documents.Path()});
    for (const Challenge& challenge : kChallenges) {
      OpenFirstLevel(play, challenge);
      for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(fmt::format("{}, level {}", challenge.scene, level));
        ASSERT_EQ(play.global.level, level);
        // A failed ASSERT in a helper returns from that helper alone. This wrapper makes it end
        // the test too.
        ASSERT_NO_FATAL_FAILURE(WinLevel(play, challenge));
        // The last level leads back to the main menu, where OpenFirstLevel starts the next
        // challenge.
        play.Follow("next", level < kLevelCount ? "pre-challenge" : "mainmenu");
      }
    }
    EXPECT_EQ(play.nerth.Bar.Get("completeBar"), 100);
  }

  // The block above has ended the first run, so its lock is free and all that this run knows comes
  // from the folder.
  const Play restarted({.documents = documents.Path()});
  EXPECT_EQ(restarted.nerth.Bar.Get("completeBar"), 100);
}

TEST(Playthrough, EachChallengeCanBeLostAndThenUnlocksNothing) {
  const support::TemporaryFolder documents;
  Play play({.documents = documents.Path()});
  for (const Challenge& challenge : kChallenges) {
    SCOPED_TRACE(challenge.scene);
    OpenFirstLevel(play, challenge);
    PlayLevel(play, challenge, false);
    ASSERT_TRUE(play.ShowsLoss());
    EXPECT_EQ(play.nerth.Button.IsUnlocked(LevelButtonId(2, challenge.world)), false);
    play.Follow("menu", "levels");
    play.Follow("backWorld", "mainmenu");
  }
  // No save, only the lock that keeps it to this run.
  EXPECT_THAT(support::NamesIn(documents.Path()), testing::ElementsAre("Orvinal.NerthAPI.lock"));
}

}  // namespace
}  // namespace game

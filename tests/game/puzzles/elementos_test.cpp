/*
 * Tests the puzzle of combining elements, from its level table to touches at awkward moments. The
 * fixture enters level 1 and waits until the intro is gone, as taps before that are ignored. The
 * tests then combine pairs by taps, and read the tries left, the texts and the places of the
 * elements. Level 1 gives eight tries, and is won by making the magnet out of sand and metal.
 */
#include <gtest/gtest.h>

#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

constexpr char kWater[] = "elementoAgua";
constexpr char kFire[] = "elementoFogo";
constexpr char kWind[] = "elementoVento";
constexpr char kMagnet[] = "elementoIma";

// Compares etapas with the length of the shortest way that a search finds, so a change to the
// starting elements, the target or the combinations shows up here if the number no longer fits.
TEST(ElementsLevels, EachLevelKnowsItsFewestCombinations) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const ElementsLevel& row = ElementsLevelFor(level);
    EXPECT_EQ(std::ssize(FewestCombinations(row)), row.etapas) << "level " << level;
  }
}

class ElementsPuzzle : public testing::Test {
 protected:
  ElementsPuzzle() { Begin(); }

  void Begin() {
    play.Enter("elementos", 1);
    SitOutElementsIntro(play);
  }

  // Water and wind make nothing, so each turn costs one try.
  void WasteTries(int count) {
    for (int turn = 0; turn < count; ++turn) CombineByTaps(play, {kWater, kWind});
  }

  // Both steps make something new, so they cost no try. The first yields elementoPedra, which the
  // second needs.
  void MakeSand() {
    CombineByTaps(play, {kWater, kFire});
    CombineByTaps(play, {kWater, "elementoPedra"});
  }

  Play play;
};

TEST_F(ElementsPuzzle, OnlyAPairThatMakesNothingNewCostsATry) {
  // The first pair makes something new and is free. The same pair the other way round yields what
  // is already there and costs a try, as does a pair that makes nothing.
  const std::pair<ElementPair, const char*> turns[] = {
      {{kFire, kWater}, "8"}, {{kWater, kFire}, "7"}, {{kWater, kWind}, "6"}};
  for (const auto& [pair, tries] : turns) {
    CombineByTaps(play, pair);
    EXPECT_EQ(play.Text("elementTry"), tries);
    EXPECT_TRUE(play.StandsAt(kWater, {45, 125}));
    EXPECT_TRUE(play.StandsAt("elementoPedra", {305, 125}));
  }
}

TEST_F(ElementsPuzzle, APickIsTakenBackFreeByTouchingItOrTheBackdrop) {
  // The first point is where the picked element has moved to, the second is bare backdrop.
  for (const Point touch : {Point{190, 50}, Point{100, 250}}) {
    play.Tap(kWater);
    play.Frames(8);
    EXPECT_EQ(play.Text("elementInfo1"), "Water");
    play.device.Tap(touch);
    play.Frames(8);
    EXPECT_TRUE(play.StandsAt(kWater, {45, 125}));
    EXPECT_EQ(play.Text("elementInfo1"), "");
  }
  EXPECT_EQ(play.Text("elementTry"), "8");
}

TEST_F(ElementsPuzzle, IgnoresTouchesOnTheTargetDuringAFlightAndDuringTheIntro) {
  play.Frames(10);
  play.Tap(kMagnet);
  play.Tap(kWater);
  play.Frames(3);
  // Water is still on its way after three frames, so this touch must leave the fire in its slot.
  play.Tap(kFire);
  play.Frames(30);
  EXPECT_EQ(play.Text("elementInfo1"), "Water");
  EXPECT_TRUE(play.StandsAt(kFire, {110, 125}));
  EXPECT_TRUE(play.StandsAt(kMagnet, {440, 280}));

  play.Enter("elementos", 1);
  play.Tap(kWater);
  EXPECT_EQ(play.Text("elementInfo1"), "");
}

TEST_F(ElementsPuzzle, NeitherTheLastTryNorTheBackButtonUndoesAWin) {
  for (const bool back : {false, true}) {
    Begin();
    // Leaves one try, so that one more wasted turn would lose the game if the win did not already
    // stand.
    WasteTries(7);
    MakeSand();
    CombineByTaps(play, {"elementoAreia", "elementoMetal"});
    ASSERT_EQ(play.Text("infoElementos"), "You won!");
    if (back) play.Tap("backElements");
    if (!back) WasteTries(1);
    ASSERT_TRUE(play.WaitFor("endgame"));
    EXPECT_TRUE(play.ShowsWin());
  }
}

TEST_F(ElementsPuzzle, LeavingWithTheWinningPickInFlightAnnouncesNoWinAndSpoilsNoLaterVisit) {
  MakeSand();
  play.Tap("elementoAreia");
  play.Frames(8);
  play.Tap("elementoMetal");
  // Long enough for the second pick to be under way, but not for the win to be announced. What was
  // still to come must die with the scene, and not turn up in the visit below.
  play.Frames(13);
  play.Follow("backElements", "endgame");
  EXPECT_TRUE(play.ShowsLoss());
  EXPECT_EQ(play.Text("infoElementos"), "");

  play.Enter("elementos", 1);
  EXPECT_EQ(play.Text("elementInfo2"), "");
  WinPuzzle(play);
  EXPECT_TRUE(play.ShowsWin());
}

}  // namespace
}  // namespace game

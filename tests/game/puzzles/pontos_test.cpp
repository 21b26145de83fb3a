/*
 * Tests the puzzle of connecting dots at level 1, whose shape has six. Dots are touched in order,
 * and touching the first again closes the shape. The tests check what a wrong touch takes back,
 * and what is shown, hidden and reset once the shape is closed.
 */
#include <gtest/gtest.h>

#include "game/numbered.h"
#include "puzzles/puzzle_solvers.h"

namespace game {
namespace {

constexpr int kBoxDots = 6;

// A lit dot is on frame 2, and each comparison adds 0 or 1.
int LitDots(const Play& play) {
  int lit = 0;
  for (int dot = 1; dot <= kBoxDots; ++dot) {
    lit += play.nerth.Frame.Get(Numbered("point", dot)) == 2;
  }
  return lit;
}

TEST(DotsPuzzle, AWrongTouchUndoesTheLastDotAndCostsATry) {
  // With three dots connected, touching point5 puts out the third and leaves two. With none
  // connected there is nothing to undo, but the try is lost all the same.
  const struct {
    int connected;
    const char* touched;
    int left;
  } cases[] = {
      {0, "point2", 0}, {1, "point1", 0},  {2, "point2", 1}, {3, "point5", 2},
      {5, "point1", 4}, {4, "pointBg", 3}, {6, "point6", 5},
  };
  Play play;
  for (const auto& [connected, touched, left] : cases) {
    SCOPED_TRACE(fmt::format("{} after {} dots", touched, connected));
    play.Enter("pontos", 1);
    ConnectDots(play, connected);
    play.Tap(touched);
    EXPECT_EQ(LitDots(play), left);
    EXPECT_EQ(play.Text("tryChance"), "9");

    std::vector<Point> line;
    for (int dot = 1; dot <= kBoxDots; ++dot) {
      // Goes on from the first dot that is out. The line must then run through the six dots once
      // each, with no point left over from the dot that was undone.
      if (dot > left) play.Tap(Numbered("point", dot));
      line.push_back(play.At(Numbered("point", dot)));
    }
    EXPECT_EQ(play.nerth.State().lines.at("pointLine").points, line);
  }
}

TEST(DotsPuzzle, ClosingTheShapeTradesTheDotsForThePictureAndIgnoresTouches) {
  Play play;
  play.Enter("pontos", 1);
  ConnectDots(play, kBoxDots);
  // Closes the shape. The touch on point3 after it would cost a try if it still counted, and the
  // counter below would show 9.
  play.Tap("point1");
  play.Tap("point3");
  play.Frames(80);
  EXPECT_EQ(play.Text("tryChance"), "10");
  EXPECT_EQ(play.nerth.Alpha.Get("boxFinished"), 1);
  for (const char* id : {"point6", "pointLine", "firstPoint"}) {
    EXPECT_EQ(play.nerth.Alpha.Get(id), 0) << id;
  }
  EXPECT_FALSE(play.IsFading());
  // The picture stays for 80 frames, and the fade starts with the next one.
  play.Frames(1);
  EXPECT_TRUE(play.IsFading());

  ASSERT_TRUE(play.WaitFor("endgame"));
  play.Enter("pontos", 1);
  EXPECT_EQ(play.nerth.Alpha.Get("boxFinished"), 0.25);
  EXPECT_EQ(play.nerth.Alpha.Get("pointLine"), 1);
}

}  // namespace
}  // namespace game

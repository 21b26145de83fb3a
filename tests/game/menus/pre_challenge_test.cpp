/*
 * Opens the screen that introduces a challenge and watches its tutorial run. The level and the
 * challenge to load are handed over before the scene starts, and the tests then step through exact
 * numbers of frames, because the animations are told apart only by what shows at a given moment.
 * Several tests go through more than one round or visit, to prove that nothing of the former one
 * remains.
 */
#include <gmock/gmock.h>

#include "game/menus/tutorials.h"
#include "game/puzzles/fuses.h"
#include "play.h"

namespace game {
namespace {

class ChallengeIntro : public testing::Test {
 protected:
  void Introduce(std::string_view challenge, int level = 1) {
    // The level goes first, since it decides between the tutorial and the card.
    play.global.level = level;
    play.nerth.Scene.Load({.scene = "pre-challenge", .parameters = {{"load", challenge}}});
  }

  int LitDots() const {
    int lit = 0;
    for (int dot = 1; dot <= kSquareDots; ++dot) {
      lit += play.nerth.Frame.Get(SquareDotId(dot)) == kLitSquareDot;
    }
    return lit;
  }

  Play play;
};

TEST_F(ChallengeIntro, ShowsTheChallengesOwnTutorialAtLevelOneAndTheCardAfterThat) {
  const std::pair<std::string_view, std::string_view> tutorials[] = {
      {"chefaoDog", "challengeDog"},     {"chefaoHead", "challengeHead"},
      {"chefaoNinja", "challengeNinja"}, {"codebreaker", "challengeText4"},
      {"elementos", "elementoMetal_"},   {"fuziveis", "challengeFuzivel5"},
      {"pontos", "challengeFirstPoint"},
  };
  for (const int level : {1, 2}) {
    for (const auto& [scene, own] : tutorials) {
      SCOPED_TRACE(fmt::format("{} at level {}", scene, level));
      Introduce(scene, level);
      play.Frames(2);
      EXPECT_EQ(play.Text("challengeTitle"), FindChallenge(scene)->title);
      EXPECT_EQ(play.Shows("_infoLevelVar"), level != 1);
      for (const auto& [other, item] : tutorials) {
        // No tutorial but the challenge's own may show, and at level 2 none at all, even though
        // earlier rounds of the loop have shown them.
        EXPECT_EQ(play.Shows(item), level == 1 && item == own) << item;
      }
    }
  }
  EXPECT_EQ(play.Text("_infoLevelVar"), "2");
}

TEST_F(ChallengeIntro, StaysWhenItHasNoChallengeToLoad) {
  Introduce("pontos");
  // The second load carries no parameters, and those of the first must not linger: the title stays
  // empty and continue leads nowhere.
  play.nerth.Scene.Load("pre-challenge");
  EXPECT_EQ(play.Text("challengeTitle"), "");
  play.Tap("continue");
  play.Frames(20);
  EXPECT_EQ(play.CurrentScene(), "pre-challenge");
}

TEST_F(ChallengeIntro, TheShipsShotsStopAtTheBoss) {
  Introduce("chefaoDog");
  // This refers to the live list, so it can be read again after every frame.
  const auto& shots = play.nerth.State().bullets.Live();
  play.Frames(10);
  EXPECT_TRUE(shots.empty());
  // The first shot comes with the eleventh frame.
  play.Frames(1);
  ASSERT_EQ(shots.size(), 1U);
  for (int frame = 0; frame < 40; ++frame) {
    play.Frames(1);
    for (const auto& shot : shots) ASSERT_LT(shot.picture->position.x, 340);
  }
  EXPECT_TRUE(play.StandsAt("challengeDog", {340, 140}));
}

TEST_F(ChallengeIntro, DrawsTheSquareInSixStepsAndStartsAfreshOnEachVisit) {
  Introduce("pontos");
  // The first visit is broken off in the middle of the drawing, which must not shift the second.
  play.Frames(100);
  Introduce("pontos");
  // The start of 15 frames puts every check well inside a step, which lasts about 31 frames. The
  // table ends with the first two steps again, as the drawing starts over.
  play.Frames(15);
  const std::pair<int, int> dotsAndLinePoints[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3},
                                                   {4, 4}, {4, 5}, {0, 2}, {1, 2}};
  for (const auto& [dots, linePoints] : dotsAndLinePoints) {
    EXPECT_EQ(LitDots(), dots);
    EXPECT_EQ(play.nerth.Line.GetTotal("lineDots"), linePoints);
    play.Frames(31);
  }
}

TEST_F(ChallengeIntro, LightsTheExampleFusesOneAtATimeRoundAfterRound) {
  Introduce("fuziveis");
  play.Frames(24);
  std::vector<int> seen;
  for (int step = 0; step < 12; ++step) {
    seen.push_back(0);
    for (int fuse = 1; fuse <= kFuseCount; ++fuse) {
      // The numbers of the lit fuses are added up, so 0 stands for a dark moment. The order is 1,
      // 3, 4, 2, 5, with a longer dark spell before 1 returns.
      if (play.nerth.Frame.Get(ExampleFuseId(fuse)) == kLitFuse) seen.back() += fuse;
    }
    play.Frames(16);
  }
  EXPECT_THAT(seen, testing::ElementsAre(1, 0, 3, 0, 4, 0, 2, 0, 5, 0, 0, 1));
}

TEST_F(ChallengeIntro, WaterAndFireMakeStoneRoundAfterRound) {
  Introduce("elementos");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(play.FramesUntil([&] { return play.StandsAt("elementoFogo_", {265, 100}); }, 120));
    EXPECT_TRUE(play.StandsAt("elementoAgua_", {200, 100}));
    // In the second round this also proves that the stone has gone back to its starting place.
    EXPECT_TRUE(play.StandsAt("elementoPedra_", kStonePos));
    ASSERT_TRUE(play.FramesUntil([&] { return play.StandsAt("elementoPedra_", {295, 175}); }, 60));
    EXPECT_TRUE(play.StandsAt("elementoAgua_", kWaterPos));
  }
}

}  // namespace
}  // namespace game

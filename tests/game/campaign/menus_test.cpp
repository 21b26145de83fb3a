/*
 * Walks through the menus around a course: the card shown before it, the choice of a world and the
 * chooser that leads straight to a challenge. Open puts a course into the global state and loads a
 * scene, and the tests then tap buttons and check the scene and the global state that result.
 */
#include <gmock/gmock.h>

#include "campaign/course_play.h"
#include "game/numbered.h"

namespace game::campaign {
namespace {

class CampaignMenus : public testing::Test, protected CoursePlay {
 protected:
  CampaignMenus() : CoursePlay({.game = {.extraScenes = {"choose-play"}}}) {}

  void Open(std::string_view scene, CourseKey key) {
    ASSERT_TRUE(WaitFor(CurrentScene()));
    // Has to come before the load, as the scene is built for the course chosen here.
    Choose(key);
    ASSERT_TRUE(nerth.Scene.Load({.scene = std::string(scene), .sound = true}));
    Frames(10);
  }
};

TEST_F(CampaignMenus, TheCardNamesTheCourseForASecond) {
  Open("pre-gameplay", {kSpace, 7, 2});
  EXPECT_EQ(Text("infoLevelVar"), "7");
  EXPECT_EQ(Text("infoPartVar"), "2 / 3");
  // With the ten frames in Open this makes 28, just short of a second at 30 frames a second.
  Frames(18);
  EXPECT_EQ(CurrentScene(), "pre-gameplay");
  EXPECT_TRUE(WaitFor("gameplay", 4));
}

TEST_F(CampaignMenus, TheWorldSelectOffersTheFirstAndThirdWorld) {
  Open("worlds", {});
  EXPECT_TRUE(StandsAt("worldB", {240, 185}));
  Tap("worldB");
  // The second world is on show, but a tap on it must lead nowhere.
  EXPECT_FALSE(WaitFor("levels", 20));
  Follow("worldC", "levels");
  EXPECT_EQ(global.world, kSpace);
  EXPECT_TRUE(Volume("sound-menu.mp3"));

  Open("worlds", {});
  Follow("backMenu", "mainmenu");
}

TEST_F(CampaignMenus, TheChooserOffersEachPartsChallenge) {
  const struct {
    CourseKey level;
    const char* button;
    double x;
    int part;
  } cases[] = {{{kBase, 3}, "playDogChoose", 240, 1},
               {{kMetro, 1}, "playFusesChoose", 290, 2},
               {{kSpace, 3}, "playHeadChoose", 340, 3},
               // Two parts lead to the dots: their one button takes the later place.
               {{kSpace, 4}, "playPointsChoose", 240, 2}};
  // The places fit a row centered on x 240 with 100 pixels between parts: the second of two is at
  // 290, the third of three at 340. The keys name no part, so the tap has to set it.
  for (const auto& [level, button, x, part] : cases) {
    Open("choose-play", level);
    EXPECT_TRUE(StandsAt(button, {x, 200})) << button;
    EXPECT_TRUE(StandsAt(Numbered("starChoose", part), {x, 220})) << button;
    Follow(button, "pre-challenge");
    EXPECT_EQ(global.part, part);
  }

  Open("choose-play", {6, 1, 2});
  EXPECT_FALSE(Shows("starChoose1"));
  Follow("playMaze", "pre-gameplay");
  EXPECT_EQ(global.part, 2);
}

}  // namespace
}  // namespace game::campaign

#include <gmock/gmock.h>

#include "campaign/course_play.h"

namespace game::campaign {
namespace {

class CampaignMenus : public testing::Test, protected CoursePlay {
 protected:
  CampaignMenus() : CoursePlay({.game = {.extraScenes = {"choose-play"}}}) {}

  void Open(std::string_view scene, CourseKey key) {
    ASSERT_TRUE(WaitFor(CurrentScene()));
    Choose(key);
    ASSERT_TRUE(nerth.Scene.Load({.scene = std::string(scene), .sound = true}));
    Frames(10);
  }

  bool StandsAt(std::string_view id, Point place) { return Length(At(id) - place) < 0.01; }
};

TEST_F(CampaignMenus, TheCardNamesTheCourseForASecond) {
  Open("pre-gameplay", {kSpace, 7, 2});
  EXPECT_EQ(nerth.Text.Get("infoLevelVar"), "7");
  EXPECT_EQ(nerth.Text.Get("infoPartVar"), "2 / 3");
  Frames(18);
  EXPECT_EQ(CurrentScene(), "pre-gameplay");
  EXPECT_TRUE(WaitFor("gameplay", 4));
}

TEST_F(CampaignMenus, TheWorldSelectOffersTheFirstAndThirdWorld) {
  Open("worlds", {});
  EXPECT_TRUE(StandsAt("worldB", {240, 185}));
  Tap("worldB");
  EXPECT_FALSE(WaitFor("levels", 20));
  Tap("worldC");
  ASSERT_TRUE(WaitFor("levels"));
  EXPECT_EQ(global.world, kSpace);
  EXPECT_TRUE(Volume("sound-menu.mp3"));

  Open("worlds", {});
  Tap("backMenu");
  EXPECT_TRUE(WaitFor("mainmenu"));
}

TEST_F(CampaignMenus, TheChooserOffersEachPartsChallenge) {
  const struct {
    CourseKey level;
    const char* button;
    double x;
    int part;
  } kCases[] = {{{kBase, 3}, "playDogChoose", 240, 1},
                {{kMetro, 1}, "playFusesChoose", 290, 2},
                {{kSpace, 3}, "playHeadChoose", 340, 3},
                // Two parts lead to the dots: their one button takes the later place.
                {{kSpace, 4}, "playPointsChoose", 240, 2}};
  for (const auto& [level, button, x, part] : kCases) {
    Open("choose-play", level);
    EXPECT_TRUE(StandsAt(button, {x, 200})) << button;
    EXPECT_TRUE(StandsAt(fmt::format("starChoose{}", part), {x, 220})) << button;
    Tap(button);
    ASSERT_TRUE(WaitFor("pre-challenge"));
    EXPECT_EQ(global.part, part);
  }

  Open("choose-play", {6, 1, 2});
  EXPECT_FALSE(Shows("starChoose1"));
  Tap("playMaze");
  EXPECT_TRUE(WaitFor("pre-gameplay"));
  EXPECT_EQ(global.part, 2);
}

}  // namespace
}  // namespace game::campaign

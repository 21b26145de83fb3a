/*
 * Checks how one revision of the game module plays timed animations and effects, orders its
 * drawing and reports contacts. A test fills the configuration and the scene scripts first,
 * because start-up reads them, and then starts the game through `Play` or `StartUp`. After that it
 * moves the engine's clock with `RunFor` or `RunFrames` and reads the outcome back as frame
 * numbers, visible pictures, notes and log lines.
 */
#include "revisions.h"

namespace nerth::earlier {
namespace {

class EarlierTimedAnimation : public EarlierAnimation {
 protected:
  // An object "a" of three frames.
  void PlayWith(const AnimationDefinitions& animations) {
    Play([&] {
      nerth->Object.New({.id = "a",
                         .image = "point",
                         .frame = {"loading", "button"},
                         .position = kSpot,
                         .animation = animations});
    });
  }
};

TEST_F(EarlierTimedAnimation, StepsAtOnceAndThenAtTheDefaultAnimationsPace) {
  // The expected frames are those at 0, 200, 400, 600 and 800 ms. The second case names no delay
  // and still steps every 200 ms, and as it loops, its "hide" is not reached. In the last case
  // "boost" shows frame 2 at once and gives way to "default" at 200 ms, hence 3, 1, 3, 1.
  const std::pair<AnimationDefinition, std::vector<int>> cases[] = {
      {{.frames = {1, 2, 3}, .delay = 50}, {2, 3, 3, 3, 3}},
      {{.frames = {1, 2, 3}, .loop = true, .complete = "hide"}, {2, 3, 1, 2, 3}},
      {{.frames = {1, 2}, .complete = "default"}, {2, 3, 1, 3, 1}},
  };
  for (const auto& [boost, frames] : cases) {
    PlayWith({{"default", {.frames = {3, 1}, .delay = 200, .loop = true}}, {"boost", boost}});
    nerth->Object.SetAnimation("a", "boost");
    EXPECT_EQ(FramesOf("a", 200, 4), frames);
  }
}

TEST_F(EarlierTimedAnimation, RunsOneChainUnlessAnotherIsForced) {
  PlayWith({{"default", {.frames = {1, 2, 3}, .delay = 200, .loop = true}}});
  nerth->Object.SetAnimation("a", "default", {}, /*hold=*/true);
  EXPECT_THAT(FramesOf("a", 200, 1), ElementsAre(1, 1));
  nerth->Object.SetAnimation("a", "default");
  nerth->Object.SetAnimation("a", "default");
  EXPECT_THAT(FramesOf("a", 200, 2), ElementsAre(1, 2, 3));
  // A second chain now steps beside the first, so two steps fall in a period: from 1 by way of 2
  // to 3, then from 3 by way of 1 to 2.
  nerth->Object.EnableAnimation("a", 200);
  EXPECT_THAT(FramesOf("a", 200, 2), ElementsAre(1, 3, 2));
}

TEST_F(EarlierTimedAnimation, EndsByHidingOrOutsideItsSceneAndCanStartAgain) {
  PlayWith({{"default", {.frames = {1, 2, 3}, .delay = 200, .complete = "hide"}}});
  nerth->Object.SetAnimation("a", "default");
  // Frame 2 comes at once and frame 3 after 200 ms, so the hiding that completes the animation
  // falls at 400 ms.
  device->RunFor(400);
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());

  nerth->Object.SetAnimation("a", "default");
  EXPECT_EQ(nerth->Object.GetFrame("a"), 2);
  nerth->Scene.Load("away");
  // The step due now finds "away" on the screen and the chain ends there, which is why the frame
  // rests at 1 after the return.
  device->RunFor(200);
  nerth->Scene.Load("home");
  EXPECT_THAT(FramesOf("a", 200, 1), ElementsAre(1, 1));
  nerth->Object.SetAnimation("a", "default");
  EXPECT_EQ(nerth->Object.GetFrame("a"), 2);
}

TEST_F(EarlierTimedAnimation, LogsFaultyDefinitionsAndCorrectsTheirFrames) {
  PlayWith({});
  nerth->Object.NewAnimation("a", {{"walk", {.frames = {1}}}});
  EXPECT_FALSE(nerth->Object.IsAnimated("a"));
  // This is a named variable because `NewAnimation` corrects the caller's own map: frame 4 of an
  // object with three frames becomes 1.
  AnimationDefinitions animations = {{"default", {.frames = {2, 4}, .complete = "run"}},
                                     {"walk", {}}};
  nerth->Object.NewAnimation("a", animations);
  nerth->Object.EnableAnimation("a", 100);

  EXPECT_TRUE(nerth->Object.IsAnimated("a"));
  EXPECT_THAT(animations["default"].frames, ElementsAre(2, 1));
  EXPECT_THAT(TakeLog(), ElementsAre("Default animation on ID 'a' not found..",
                                     "Frame ID '4' on 'a don't exists..",
                                     "Animation frames not found in ID 'a' and animation 'walk'..",
                                     "Animation ID 'run' on 'a' not found.."));
}

TEST_F(EarlierAnimation, PlaysAnEffectFromItsSecondFrameAndReleasesIt) {
  Play([] {});
  nerth->Effect.Create("boom", kSpot);
  // The effect has two copies and both are now taken, so the third `Create` below depends on this
  // one being released within 200 ms.
  nerth->Effect.Create("boom", kOtherSpot, 100);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("loading"));
  device->RunFor(200);
  EXPECT_THAT(SeenAt(kOtherSpot), IsEmpty());
  nerth->Effect.Create("boom", kCenter);
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("loading"));
  // This brings the clock to 999 ms after the first `Create`, the last moment at which its copy is
  // still seen.
  device->RunFor(799);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("button"));
  device->RunFor(1);
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
}

TEST_F(EarlierAnimation, DrawsInTheConfigurationsOrderUnlessAnObjectIsOnTop) {
  home.Loading = [&] {
    nerth->Object.New(
        {.id = "ship", .image = "point", .position = kSpot, .info = {{"life", 3}}, .top = true});
    nerth->Object.New({.id = "a", .image = "slider", .position = kSpot});
    nerth->Object.New({.id = "b", .image = "loading", .position = kSpot});
  };
  StartUp();
  // "loading" stands before "slider" in the configuration and so lies behind it, although "a" was
  // created first. "point" comes first there, yet is drawn last for being on top.
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("loading", "slider", "point"));
  EXPECT_THAT(TakeLog(), Contains("Failed! Image file 'point' is already using!"));
  EXPECT_EQ(nerth->Object.GetImage("ship_"), "point");
  EXPECT_FALSE(nerth->Object.GetInfo("ship_", "life"));
}

TEST_F(EarlierAnimation, HearsNoContactBeforeTheFirstSwitchAndSyncsInsideItsLoop) {
  config.scenes.push_back("lost");
  home.has = {"Loop", "Collider"};
  home.Loading = [&] {
    nerth->Object.New({.id = "a", .image = "point", .position = kSpot, .physics = {{}}});
    nerth->Object.New({.id = "b",
                       .image = "slider",
                       .position = kSpot,
                       .physics = {{.collider = "trigger", .gravity = false}}});
  };
  StartUp();
  // `TakeLog` empties the log, so the lines are kept for both expectations.
  const Strings log = TakeLog();
  EXPECT_THAT(log, Contains("Failed! Error in scene 'lost'..\nmodule 'lost' not found"));
  EXPECT_THAT(log, Not(Contains(HasSubstr("'Collision'"))));
  EXPECT_THAT(SeenAt({42, 12.5}), ElementsAre("black"));
  TakeNotes();
  device->RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("Loop", "Loop"));

  nerth->Scene.Load("home");
  device->RunFrames(2);
  // A contact is told twice, once from the side of either object, and after the "Loop" of the same
  // frame.
  EXPECT_THAT(notes, ElementsAre("Loop", HasSubstr("start"), HasSubstr("start"), "Loop",
                                 HasSubstr("stay"), HasSubstr("stay")));
}

}  // namespace
}  // namespace nerth::earlier

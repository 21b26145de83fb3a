/*
 * Checks how animations and pooled effects step from picture to picture. Film runs the game one
 * frame at a time and writes one character for each, so a whole sequence is compared as a short
 * string. Effects are configured before the game starts and are judged by the pictures seen at
 * their spot.
 */
#include "test_game.h"

namespace nerth {
namespace {

class Animated : public TestGame {
 protected:
  void StartWithShip(const AnimationDefinitions& animations) {
    // The lambda copies the definitions, so it does not depend on the caller's temporary, which is
    // gone after the call.
    Start([=, this] {
      nerth->Object.New({.id = "ship",
                         .image = "point",
                         .frame = {"loading", "button", "slider"},
                         .position = kSpot,
                         .animation = animations});
    });
  }

  // The ship's frame after each of that many frames of the game, or '-' while it is hidden.
  std::string Film(int frames) {
    std::string film;
    while (frames-- > 0) {
      device->RunFrames(1);
      film += *nerth->Object.IsHided("ship") ? "-" : std::to_string(*nerth->Frame.Get("ship"));
    }
    return film;
  }
};

TEST_F(Animated, AnAnimationEndsAsItsDefinitionSays) {
  const std::pair<AnimationDefinition, std::string> cases[] = {{{.loop = true}, "323232"},
                                                               {{.complete = "boost"}, "344444"},
                                                               {{.complete = "hide"}, "3-----"},
                                                               {{.complete = "unknown"}, "311111"},
                                                               {{}, "311111"}};
  // A copy, since the frames and the delay shared by all cases are filled in below.
  for (auto [animation, film] : cases) {
    animation.frames = {2, 3};
    animation.delay = 0;
    StartWithShip({{"default", {.frames = {1}}},
                   {"run", animation},
                   {"boost", {.frames = {4}, .delay = 0, .loop = true}}});
    nerth->Animation.Set("ship", "run");
    // An unknown name is ignored: the ship stays on frame 2 of "run".
    nerth->Animation.Set("ship", "unknown");
    EXPECT_EQ(nerth->Frame.Get("ship"), 2);
    EXPECT_EQ(Film(6), film);
  }
}

TEST_F(Animated, ADelayOfThreeFramesStepsOnEveryFourthEvenInAPause) {
  StartWithShip({{"default", {.frames = {2, 3}, .delay = 100, .loop = true}}});
  nerth->Pause.Set(true);
  // The ship shows its image, 1, until the first step on frame 4, which already goes to the second
  // entry, 3.
  EXPECT_EQ(Film(7), "1113333");
  // 2400 frames in all, so that even a slow drift of the rhythm would show.
  for (int round = 0; round < 300; ++round) ASSERT_EQ(Film(8), "22223333") << round;
}

TEST_F(Animated, ASceneThatIsEnteredAgainIsBackOnItsDefaultAnimation) {
  StartWithShip({{"default", {.frames = {1, 2, 3}, .delay = 0, .loop = true}},
                 {"boost", {.frames = {4}, .loop = true}}});
  nerth->Animation.Set("ship", "boost");
  nerth->Scene.Load("away");
  device->RunFrames(1);
  nerth->Scene.Load("home");
  // The default animation starts over at its first entry, 1, and the first frame steps on to 2.
  EXPECT_EQ(Film(4), "2312");
}

TEST_F(Animated, EffectsPlayOnceFromAPoolThatASwitchRefills) {
  config.effects = {{.name = "boom",
                     .size = Size{30, 30},
                     .count = 2,
                     .files = {"Library/LoadManager/point.png", "Library/Config/button.png"}}};
  Start();
  const auto askForThree = [this] {
    // The pool holds two, so the third request shows nothing.
    for (int request = 0; request < 3; ++request) nerth->Effect.Create("boom", kSpot);
    return SeenAt(kSpot);
  };
  EXPECT_THAT(askForThree(), ElementsAre("point", "point"));
  device->RunFrames(7);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("button", "button"));
  device->RunFrames(1);
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());

  EXPECT_THAT(askForThree(), ElementsAre("point", "point"));
  // Both effects are still playing here; the switch hides them and makes them available again.
  nerth->Scene.Load("away");
  EXPECT_THAT(SeenAt(kSpot), IsEmpty());
  EXPECT_THAT(askForThree(), ElementsAre("point", "point"));
  nerth->Effect.Create("fizz");
  EXPECT_EQ(TakeLog().back(), "Effect ID 'fizz' not found..");
}

}  // namespace
}  // namespace nerth

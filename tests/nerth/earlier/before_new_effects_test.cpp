/*
 * Checks the revision that starts up without waiting, shares its position records with the caller
 * and gives objects plain physics bodies. The tests share one pattern: they alter the
 * configuration, start the game, and compare what the engine holds with what the module reports.
 * Several hold on to a record or a body's state across a move or a scene switch, because that is
 * where this revision's behaviour shows.
 */
#include <limits>

#include "revisions.h"

namespace nerth::earlier {
namespace {

TEST_F(EarlierEffects, NeitherPausesNorFinishesItsStartUp) {
  config.sounds.push_back({"lost", "lost.mp3"});
  config.images.push_back({"sky", "Library/Color/black.png", fullScreen});
  // The scene is registered before the throw, so "away" exists although its module fails.
  config.modules["away"] = [load = ModuleOf(away)] {
    load();
    throw std::runtime_error("broken");
  };
  away.has = {"Loop"};
  home.Loading = [&] { nerth->Object.New({.id = "sky", .image = "sky"}); };
  home.Start = [&] { nerth->Sound.Play({.sound = "music"}); };
  StartUp();
  // `TearDown` fails a test whose engine has recorded errors, and this start-up is broken on
  // purpose.
  device->Recorded().errors.clear();

  EXPECT_LT(device->GetEngine().clock.Now(), 100);
  // "home" has no callbacks, so this note can only come from "away".
  EXPECT_THAT(notes, ElementsAre("Loop"));
  EXPECT_THAT(Volumes(), ElementsAre(1));
  EXPECT_EQ(*nerth->Object.GetSize("sky"), Size(576, 320));
  EXPECT_FALSE(nerth->Game.GetInfo("keyImages"));
  const Strings log = TakeLog();
  EXPECT_THAT(log, IsSupersetOf({"Loading 23 files in project..", "Failed! Error in scene 'away'..",
                                 "broken", "Setting key 'button' not found.."}));
  EXPECT_THAT(log, Not(Contains(HasSubstr("lost.mp3"))));
  EXPECT_THAT(log, Contains(HasSubstr("kb in memory!\n")));
}

TEST_F(EarlierEffects, SwitchesByNameWithAPlainLog) {
  Play([] {});
  // This is set after `Play`, which enters "home" itself, so that the failure falls in the switch
  // below.
  home.Start = [] { throw std::runtime_error("broken"); };
  nerth->Sound.Play({.sound = "music"});
  nerth->Scene.Load("home", {{"level", 2}}, /*keepSound=*/true);
  nerth->debug("MOD:BLANK");
  nerth->debug("blank");
  // The first scene goes by the name "default" in the log and in `GetInfo`, even when it is loaded
  // as "home". A failing `Start` adds its error text as a line of its own and does not stop the
  // switch. "blank" prints an empty line without the label, which `TakeLog` gives as "> ".
  EXPECT_THAT(TakeLog(), ElementsAre("Reloading objects for scene 'default'..",
                                     "Event:Start() failed or not found", "broken",
                                     "Scene 'default' is loaded sucessfull..", "MOD:BLANK", "> "));
  EXPECT_EQ(nerth->Scene.GetInfo("default")->Get("level").value_or(0), 2);
  EXPECT_THAT(Volumes(), ElementsAre(1));
}

TEST_F(EarlierEffects, ShowsAnEffectsFirstFrameUntilTheNextSwitch) {
  Play([] {});
  for (const Point spot : {kSpot, kOtherSpot, kCenter}) nerth->Effect.Create("boom", spot);
  device->RunFor(1000);
  // Two copies serve the first two calls. The third finds none free and shows nothing, even after
  // a second, until a switch releases them.
  EXPECT_THAT(TakeLog(), ElementsAre("> effect finded", "> effect finded"));
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point"));
  EXPECT_THAT(SeenAt(kCenter), IsEmpty());

  nerth->Scene.Load("away");
  nerth->Effect.Create("boom", kCenter);
  EXPECT_THAT(SeenAt(kOtherSpot), IsEmpty());
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("point"));
}

TEST_F(EarlierEffects, PrefersAnAnimationCalledHideToHiding) {
  const AnimationDefinition once{.frames = {1}, .delay = 10, .complete = "hide"};
  Play([&] {
    nerth->Object.New({.id = "a", .image = "point", .animation = {{"default", once}}});
    nerth->Object.New({.id = "b",
                       .image = "point",
                       .frame = {"loading"},
                       .position = kSpot,
                       .animation = {{"default", once}, {"hide", {.frames = {2}}}}});
  });
  // Both animations complete with "hide". "a" has no animation of that name and is hidden, while
  // "b" plays its own and so shows its second frame.
  device->RunFrames(3);
  EXPECT_EQ(nerth->Object.IsHided("a"), true);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("loading"));
}

TEST_F(EarlierEffects, SharesItsPositionAndSizeRecords) {
  Play([&] {
    nerth->Object.New({.id = "a", .image = "point", .position = kSpot});
    nerth->Object.New({.id = "b", .image = "point"});
  });
  // Gives the address of the record, not its value, so that the expectations compare identity.
  const auto recordOf = [&] { return &**nerth->Object.GetPosition("a"); };
  EXPECT_EQ(recordOf(), &**nerth->Object.GetOriginalPosition("a"));
  EXPECT_EQ(nerth->Object.GetSize("a"), nerth->Object.GetSize("b"));

  const SharedPoint step{100, 0};
  nerth->Object.SetPosition("a", step, kRelative);
  // A relative move writes the sum into the caller's own record, (100, 0) + (100, 100) = (200,
  // 100), and the object then keeps that record as its position.
  EXPECT_EQ(*step, kOtherSpot);
  EXPECT_EQ(recordOf(), &*step);

  *step = kCenter;
  EXPECT_THAT(SeenAt(kCenter), IsEmpty());
  // Writing to the record does not move the picture. Setting a frame makes it catch up.
  nerth->Object.SetFrame("a", 1);
  EXPECT_THAT(SeenAt(kCenter), ElementsAre("point"));
}

TEST_F(EarlierEffects, HasPlainBodiesUnderBlackBoxes) {
  config.advanced = {.hitBox = true};
  Play([&] {
    nerth->Object.New({.id = "post",
                       .image = "slider",
                       .position = kSpot,
                       .physics = {{.radius = true, .gravity = false}}});
    nerth->Object.New({.id = "ball", .image = "point", .position = kCenter, .physics = {{}}});
  });
  const auto kindOf = [&](const std::string& id) { return Record(id).physics->body->Kind(); };
  nerth->Object.SetScale("post", {2, 2});
  device->RunFrames(5);
  // At double scale the slider measures 80 x 40, and the mean of its half sides is (40 + 20) / 2 =
  // 30.
  EXPECT_EQ(Record("post").physics->parameters.radius, 30);
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("slider", "black"));
  EXPECT_GT(Record("ball").position.y, kCenter.y);

  nerth->Scene.Load("away");
  // Leaving the scene makes the ball's body static, which keeps it from falling while "home" is
  // away, and the return makes it dynamic again.
  EXPECT_EQ(kindOf("ball"), engine::BodyKind::kStatic);
  nerth->Scene.Load("home");
  EXPECT_EQ(kindOf("ball"), engine::BodyKind::kDynamic);
  EXPECT_EQ(kindOf("post"), engine::BodyKind::kStatic);
}

TEST_F(EarlierEffects, PlaysOnWithoutABodyWhoseShapeIsRefused) {
  config.advanced = {.hitBox = true};
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  Play([&] {
    // Two points enclose no area, and the shape of "b" has a coordinate that is not a number.
    // Neither object gets a body, nor a black box, but both are drawn.
    nerth->Object.New(
        {.id = "a", .image = "point", .position = kSpot, .physics = {{.shape = {{0, 0}, {1, 1}}}}});
    nerth->Object.New({.id = "b",
                       .image = "point",
                       .position = kSpot,
                       .physics = {{.shape = {{0, 0}, {10, 0}, {kNaN, 10}}}}});
  });
  device->RunFrames(1);
  EXPECT_FALSE(nerth->Object.GetPhysicsPosition("a"));
  EXPECT_FALSE(nerth->Object.GetPhysicsPosition("b"));
  EXPECT_THAT(SeenAt(kSpot), ElementsAre("point", "point"));
}

TEST_F(EarlierEffects, ShowsTwoFramesFewerThanItCounts) {
  config.advanced = {.fps = true};
  Play([] {});
  // The display shows the count less two: one counted frame gives -1, and thirty give 28.
  EXPECT_THAT(SeenAt({40, 15}), ElementsAre("-1/30 fps"));
  device->RunFor(3000);
  EXPECT_THAT(SeenAt({40, 15}), ElementsAre("28/30 fps"));
}

}  // namespace
}  // namespace nerth::earlier

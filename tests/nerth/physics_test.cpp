/*
 * Checks that objects, their bodies in the Box2D world and bullets stay in step: contacts are told
 * to both partners, a refused value leaves picture and body as they were, and a body that cannot
 * be made costs nothing else. The tests create objects while loading, run frames so that the world
 * advances, and read the results from the Collider notes, the getters and the outlines of the
 * physics engine. Contact calls can come a little after the frame that found them, so CallsOf runs
 * one millisecond more.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "test_game.h"

namespace nerth {
namespace {

using testing::_;
using testing::Contains;
using testing::EndsWith;

class Bodied : public TestGame {
 protected:
  // The callback has to be there before the game starts, since one that fails its probe then is
  // not sent later.
  Bodied() { home.Collider = Note("Collider"); }

  // Without gravity, so that the sensors stay where they are put.
  void StartWithSensors(const std::vector<std::pair<std::string, Point>>& sensors,
                        const std::string& flag = "") {
    home.Start = [this] { nerth->Gravity.Set(false); };
    // The arguments are captured by value, so the loading function does not depend on them if it
    // runs again after this helper has returned.
    Start([=, this] {
      for (const auto& [id, position] : sensors) {
        nerth->Object.New({.id = id,
                           .image = "point",
                           .position = position,
                           .physics = PhysicsDefinition{.flag = flag, .collider = kTrigger}});
      }
    });
  }

  // The calls of that many frames, and those that follow the last by a millisecond.
  Strings CallsOf(int frames) {
    device->RunFrames(frames);
    device->RunFor(1);
    return TakeNotes();
  }

  static auto BothWays(const std::string& a, const std::string& b, const std::string& phase) {
    // Which partner is told first is left open, but both have to be told, once each.
    return UnorderedElementsAre(fmt::format("Collider {} {} {}", a, b, phase),
                                fmt::format("Collider {} {} {}", b, a, phase));
  }
};

TEST_F(Bodied, AContactStartsStaysAndFinishes) {
  StartWithSensors({{"a", kSpot}, {"b", kOtherSpot}});
  EXPECT_THAT(CallsOf(2), IsEmpty());
  nerth->Position.Set("b", kSpot);
  // IsColliding turns true before any callback has come. The start calls follow within the next
  // millisecond, and stay takes over in the frame after.
  ASSERT_TRUE(device->RunUntil([this] { return nerth->Object.IsColliding("a"); }, 70));
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_THAT(CallsOf(0), BothWays("a", "b", "start"));
  EXPECT_THAT(CallsOf(1), BothWays("a", "b", "stay"));
  EXPECT_TRUE(nerth->Object.IsColliding("a", "b") && nerth->Object.IsColliding("b", "a"));

  // The removed partner is still named in the finish calls, and these come once although three
  // frames pass.
  nerth->Object.Remove("b");
  EXPECT_THAT(CallsOf(3), BothWays("a", "b", "finish"));
  EXPECT_FALSE(nerth->Object.IsColliding("a"));
}

TEST_F(Bodied, ASwitchForgetsContactsAndRestsTheBodies) {
  // A call that the switch let through to the new scene would show up as an away note. No finish
  // comes either, and on the return the same pair starts afresh.
  away.Collider = Note("away");
  StartWithSensors({{"a", kSpot}, {"b", kSpot}});
  EXPECT_THAT(CallsOf(1), BothWays("a", "b", "start"));
  nerth->Scene.Load("away");
  EXPECT_THAT(CallsOf(3), IsEmpty());
  nerth->Scene.Load("home");
  EXPECT_THAT(CallsOf(1), BothWays("a", "b", "start"));
}

TEST_F(Bodied, BodiesOfOneFlagNeverMeet) {
  // Both bodies lie on the same spot, so only the shared flag keeps them apart. The empty flag of
  // the other tests does not do so.
  StartWithSensors({{"a", kSpot}, {"b", kSpot}}, "obstacle");
  EXPECT_THAT(CallsOf(3), IsEmpty());
}

TEST_F(Bodied, OnlyDynamicBodiesFallAndTakeTheirPicturesAlong) {
  Start([this] {
    const auto add = [this](const char* id, Point position, const PhysicsDefinition& physics) {
      nerth->Object.New({.id = id, .image = "point", .position = position, .physics = physics});
    };
    add("stone", kSpot, {});
    add("cloud", kOtherSpot, {.gravity = false});
    add("floor", {100, 200}, {.isStatic = true});
  });
  device->RunFrames(120);
  const Point rest = *nerth->Position.Get("stone");
  // 120 frames are about four seconds, enough for the stone to come to rest. Stone and floor show
  // the same picture, 20 high, and half of each lies between their centres: 200 - 10 - 10 = 180.
  EXPECT_NEAR(rest.y, 180, 1);
  EXPECT_THAT(SeenAt(rest), ElementsAre("point"));
  EXPECT_EQ(nerth->Object.GetPhysicsPosition("cloud"), kOtherSpot);
}

TEST_F(Bodied, AnObjectWithoutAPositionGetsItsBodyWhenFirstPlaced) {
  Start([this] {
    nerth->Object.New(
        {.id = "mine", .image = "point", .physics = PhysicsDefinition{.gravity = false}});
  });
  EXPECT_THAT(device->GetEngine().physics.Outlines(), IsEmpty());
  nerth->Position.Set("mine", kSpot);
  EXPECT_EQ(device->GetEngine().physics.Outlines().size(), 1u);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST_F(Bodied, ABodyThatTheWorldRefusesCostsOnlyItsOwnBody) {
  // Box2D would abort on each of these, and the rest of `Loading` would never run.
  const PhysicsDefinition refused[] = {
      {.shape = {{0, 0}, {10, 10}}},
      {.shape = {{0, 0}, {10, 10}, {20, 20}}},
      {.shape = {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {12, 4}, {12, 8}, {8, 8}, {4, 8}, {0, 8}}},
      {.shape = {{0, 0}, {10, 0}, {kNaN, 10}}},
      {.shape = {{0, 0}, {kInfinity, 0}, {0, 10}}},
      {.shape = {{-kInfinity, 0}, {10, 0}, {0, 10}}},
      {.shape = {{0, 0}, {1e21, 0}, {0, 1e21}}},
      {.shape = {{1e5, 1e5}, {1e5 + 10, 1e5}, {1e5, 1e5 + 10}}},
      {.scale = {kInfinity, 1}},
      {.scale = {1, -kInfinity}, .isStatic = true},
      {.scale = {kNaN, 1}},
      {.scale = {1e300, 1e300}},
      {.scale = {kInfinity, kInfinity}, .radius = true},
      {.density = kInfinity},
      {.density = 0, .shape = {{0, 0}, {1e12, 0}, {0, 1e12}}, .isStatic = true},
      // Box2D takes these, and two bodies that meet end up nowhere.
      {.density = -1},
      {.friction = -0.3},
      {.friction = 1e20},
      {.bounce = 1e37},
      {.density = 1e30, .bounce = 1e10},
      {.density = 1e-45},
  };
  // Taken, whatever the order of its corners.
  const PhysicsDefinition kCrosswiseSquare{.shape = {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
                                           .gravity = false};
  home.Loading = [&] {
    // A good body follows each refused one, so a failure that ended the loading early would leave
    // a good object missing.
    for (std::size_t i = 0; i < std::size(refused); ++i) {
      nerth->Object.New({.id = fmt::format("bad{}", i),
                         .image = "point",
                         .position = kSpot,
                         .physics = refused[i]});
      nerth->Object.New({.id = fmt::format("good{}", i),
                         .image = "point",
                         .position = kOtherSpot,
                         .physics = kCrosswiseSquare});
    }
  };
  Launch();
  FinishStartUp();
  const Strings log = TakeLog();
  for (std::size_t i = 0; i < std::size(refused); ++i) {
    const std::string bad = fmt::format("bad{}", i);
    EXPECT_THAT(log,
                Contains(fmt::format("Object:SetPhysics() Can't make a body for '{}'..", bad)));
    EXPECT_FALSE(nerth->State().core.objects.at(bad).physics) << bad;
    EXPECT_TRUE(nerth->State().core.objects.at(fmt::format("good{}", i)).physics) << i;
  }
  // The refused objects, 21 in this table, keep their pictures, while only the good ones have an
  // outline.
  EXPECT_EQ(SeenAt(kSpot).size(), std::size(refused));
  EXPECT_EQ(device->GetEngine().physics.Outlines().size(), std::size(refused));
}

TEST_F(Bodied, AScaleThatTheWorldRefusesLeavesTheObjectAsItWas) {
  Start([this] {
    nerth->Object.New(
        {.id = "a", .image = "slider", .position = kSpot, .physics = PhysicsDefinition{}});
  });
  nerth->Scale.Set("a", {2, 2});
  // Taken at scale 2 as the reference: a refused scale must leave exactly these corners.
  const auto body = device->GetEngine().physics.Outlines();
  for (const Size scale : {Size(kInfinity, 1), Size(1, kNaN), Size(1e300, 1e300)}) {
    nerth->Scale.Set("a", scale);
    EXPECT_THAT(TakeLog(), ElementsAre("Scale:Set() Can't make a body for 'a'..", _))
        << Word(scale);
    EXPECT_EQ(nerth->Scale.Get("a"), Size(2, 2)) << Word(scale);
    EXPECT_EQ(device->GetEngine().physics.Outlines().at(0).corners, body.at(0).corners);
  }
  // A refusal must not spoil the body for later, so a valid scale still works and logs nothing.
  nerth->Scale.Set("a", {1, 1});
  EXPECT_EQ(nerth->Scale.Get("a"), Size(1, 1));
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_TRUE(nerth->State().core.objects.at("a").physics);
}

TEST_F(Bodied, ASetterValueThatTheBodyCannotTakeMovesAndTurnsNothing) {
  using Setter = std::function<void(NerthAPI&)>;
  const std::pair<Setter, std::string> refused[] = {
      {[](auto& api) {
         api.Position.Set("a", {kNaN, 0});
       },
       "Position:Set() Can't move"},
      {[](auto& api) {
         api.Position.Set("a", {0, 1e41});
       },
       "Position:Set() Can't move"},
      // Two bodies that met so far off would end up nowhere.
      {[](auto& api) {
         api.Position.Set("a", {1e30, 1e30});
       },
       "Position:Set() Can't move"},
      {[](auto& api) {
         api.Position.Set("a", {kInfinity, 0}, true);
       },
       "Position:Set() Can't move"},
      {[](auto& api) { api.Rotation.Set("a", kNaN); }, "Rotation:Set() Can't turn"},
      {[](auto& api) { api.Rotation.Set("a", -1e41); }, "Rotation:Set() Can't turn"},
      {[](auto& api) { api.Rotation.Rotate("a", kInfinity); }, "Rotation:Rotate() Can't turn"},
      {[](auto& api) { api.Object.SetPhysicsRotation("a", kNaN); },
       "Object:SetPhysicsRotation() Can't turn"},
      {[](auto& api) { api.Object.SetPhysicsRotation("a", kInfinity); },
       "Object:SetPhysicsRotation() Can't turn"},
  };
  Start([this] {
    nerth->Object.New(
        {.id = "a", .image = "point", .position = kSpot, .physics = PhysicsDefinition{}});
    nerth->Object.New({.id = "floor",
                       .image = "slider",
                       .position = kSpot + Point(0, 20),
                       .physics = PhysicsDefinition{.isStatic = true}});
  });
  for (const auto& [set, line] : refused) {
    // Each pass begins at the same place and angle, because the frames at the end of the one
    // before let the body fall.
    nerth->Position.Set("a", kSpot);
    nerth->Rotation.Set("a", 30);
    set(*nerth);
    EXPECT_THAT(TakeLog(), ElementsAre(line + " the body of 'a'..", _));
    EXPECT_EQ(nerth->Position.Get("a"), kSpot) << line;
    EXPECT_EQ(nerth->Rotation.Get("a"), 30) << line;
    // Picture and body are read separately, since one could have taken the bad value while the
    // other kept the old one.
    EXPECT_EQ(nerth->Object.GetPhysicsPosition("a"), kSpot) << line;
    EXPECT_EQ(nerth->Object.GetPhysicsRotation("a"), 30) << line;
    EXPECT_THAT(SeenAt(kSpot), Contains("point")) << line;
    // It falls onto the floor, and stays somewhere.
    device->RunFrames(10);
    const Point fallen = *nerth->Object.GetPhysicsPosition("a");
    EXPECT_TRUE(std::isfinite(fallen.x) && std::isfinite(fallen.y)) << line;
  }
}

TEST_F(Bodied, AScaleResizesABoxButNotACircle) {
  // The slider is 20 by 10. A box takes both scales and drops the sign: 20 * 0.5 * 2 = 20 and 10 *
  // 1 * 2 = 20 in the first case, 20 * 1 = 20 and 10 * 3 = 30 in the second. The circle is (20 +
  // 10) / 2 = 15 wide and keeps that.
  const std::tuple<PhysicsDefinition, Size, Size> cases[] = {
      {{.scale = {0.5, 1}}, {2, 2}, {20, 20}},
      {{}, {-1, 3}, {20, 30}},
      {{}, {0, 0}, {0, 0}},
      {{.radius = true}, {2, 2}, {15, 15}},
      // Whatever the picture's scale, the circle stays as it is.
      {{.radius = true}, {kInfinity, 1}, {15, 15}}};
  for (const auto& [physics, scale, size] : cases) {
    Start([this, body = physics] {
      nerth->Object.New({.id = "a", .image = "slider", .position = kSpot, .physics = body});
    });
    nerth->Scale.Set("a", scale);
    device->RunFrames(1);
    const auto outline = device->GetEngine().physics.Outlines().at(0);
    // Only the size is compared, since the body may already have begun to fall.
    EXPECT_LT(engine::Length(engine::BoxAround(outline.corners).size - size), 1.5) << Word(scale);
  }
}

TEST_F(Bodied, ABulletThatHitsGivesOnePairOfCallsAndIsGone) {
  StartWithSensors({{"dog", kOtherSpot}, {"behind", {300, 100}}});
  nerth->Bullet.Shoot({.name = "shot", .image = "slider", .position = kSpot, .angle = 90});
  // At an angle of 90 the bullet flies to the right. It ends at the dog, so the sensor behind is
  // never reported, and the hit gives finish calls without a start or a stay.
  EXPECT_THAT(CallsOf(40), BothWays("shot", "dog", "finish"));

  // Nor does it count twice when its target goes before it does.
  home.Collider = [this](auto... arguments) {
    // The first of the two calls removes the dog, and the second must still come with its name.
    Note("Collider")(arguments...);
    nerth->Object.Remove("dog");
  };
  nerth->Bullet.Shoot({.name = "shot", .image = "slider", .position = kSpot, .angle = 90});
  EXPECT_THAT(CallsOf(40), BothWays("shot", "dog", "finish"));
}

TEST_F(Bodied, ABulletWhoseTimeIsNoNumberEndsAtOnce) {
  Start();
  // A comparison such as less or greater is false for NaN, so a flight that waits for its time to
  // be exceeded would not end by itself.
  nerth->Bullet.Shoot({.name = "shot", .image = "slider", .position = kSpot, .time = kNaN});
  device->RunFrames(2);
  EXPECT_TRUE(nerth->State().bullets.Live().empty());
}

TEST_F(Bodied, ABulletPassesThroughWhatItIgnoresAndEndsWithItsFlight) {
  StartWithSensors({{"dog", kOtherSpot}});
  device->RunFrames(1);
  const Shot shot{.name = "shot", .image = "slider", .position = kSpot, .angle = 90};
  Shot ignoring = shot;
  ignoring.ignore = {"dog"};
  Shot bodiless = shot;
  bodiless.noBody = true;
  const std::size_t nodes = device->GetEngine().display.Nodes().size();
  nerth->Bullet.Shoot(ignoring);
  nerth->Bullet.Shoot(bodiless);
  // 15 frames are half the flight, from x 100 over 510 / 2 = 255 to 355. Four finish calls come on
  // the way, but both bullets fly on.
  EXPECT_THAT(CallsOf(15), testing::AllOf(testing::SizeIs(4), testing::Each(EndsWith("finish"))));
  EXPECT_THAT(SeenAt({100 + 510 / 2, 100}), ElementsAre("slider", "slider"));
  device->RunFrames(15);
  EXPECT_EQ(device->GetEngine().display.Nodes().size(), nodes);

  nerth->Bullet.Shoot(shot);
  // The reload ends a bullet in flight, and the next shot is refused because the scene has a dog
  // again. The node count therefore stays what it was before the shots.
  nerth->Scene.Load("home");
  nerth->Bullet.Shoot({.name = "dog", .image = "slider"});
  EXPECT_EQ(TakeLog().back(), "Bullet:Shoot() Already have an object with this id..");
  EXPECT_EQ(device->GetEngine().display.Nodes().size(), nodes);
}

TEST_F(Bodied, ABulletThatTheWorldCannotHoldIsNotShot) {
  Start();
  const std::size_t nodes = device->GetEngine().display.Nodes().size();
  for (const Shot& shot :
       {Shot{.name = "shot", .image = "slider", .position = {kNaN, 0}},
        Shot{.name = "shot", .image = "slider", .angle = kInfinity},
        Shot{.name = "shot", .image = "slider", .distance = 1e300},
        Shot{.name = "shot", .image = "slider", .distance = kNaN},
        Shot{.name = "shot", .image = "slider", .distance = 1e300, .noBody = true}}) {
    // These shots are dropped without a log line, a node or a live entry. An impossible distance
    // is refused even for the bullet without a body.
    nerth->Bullet.Shoot(shot);
    EXPECT_THAT(TakeLog(), IsEmpty());
  }
  EXPECT_EQ(device->GetEngine().display.Nodes().size(), nodes);
  EXPECT_TRUE(nerth->State().bullets.Live().empty());
  // Running on shows that nothing half-made is left for the next frames to move.
  device->RunFrames(2);
}

}  // namespace
}  // namespace nerth

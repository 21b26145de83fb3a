#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>

#include "engine_fixture.h"

namespace engine {
namespace {

class World : public EngineTest {
 protected:
  World() {
    engine.physics.SetGravity({0, 0});
    engine.physics.Start();
  }

  std::unique_ptr<Body> Make(BodyDefinition definition) {
    definition.size = {40, 40};
    definition.sensor = true;
    return engine.physics.NewBody(definition);
  }

  Subscription contacts = engine.physics.onContact.Listen([this](const Contact& contact) {
    const auto [first, second] = std::minmax(contact.first.name, contact.second.name);
    log.push_back((contact.began ? "began " : "ended ") + first + " " + second);
  });
};

TEST_F(World, ABodyAtRestNoticesOneThatIsMovedThroughIt) {
  const auto ship = Make({.name = "ship"});
  const auto rock = Make({.name = "rock", .kind = BodyKind::kKinematic, .position = {200, 0}});
  headless.RunFrames(90);
  for (int x = 200; x > -200; x -= 10) {
    rock->SetPosition({x, 0});
    headless.RunFrames(1);
  }
  EXPECT_THAT(log, ElementsAre("began rock ship", "ended rock ship"));
}

TEST_F(World, AContactBeginsInTheFrameOfTheMoveAndEndsWithItsBody) {
  using Change = std::function<void(std::unique_ptr<Body>&)>;
  const auto ship = Make({.name = "ship"});
  for (const Change& change : std::vector<Change>{
           [](auto& body) { body.reset(); },
           [](auto& body) { body->SetActive(false); },
           [](auto& body) { body->SetKind(BodyKind::kStatic); },
       }) {
    auto rock = Make({.name = "rock", .position = {500, 0}});
    headless.RunFrames(1);
    rock->SetPosition({10, 0});
    headless.RunFrames(1);
    change(rock);
    EXPECT_THAT(TakeLog(), ElementsAre("began rock ship", "ended rock ship"));
  }
}

TEST_F(World, ASpentProjectileReportsNoEndAndNeverFalls) {
  engine.physics.SetGravity({0, 10});
  const auto wall = Make({.name = "wall", .kind = BodyKind::kStatic});
  auto shot = Make({.name = "shot", .position = {0.1, 0.7}, .projectile = true});
  headless.RunFrames(30);
  EXPECT_EQ(shot->Position(), Vec2(0.1, 0.7));
  shot.reset();
  headless.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("began shot wall"));
}

TEST_F(World, AListenerMayDestroyBodiesWhoseReportsAreStillToCome) {
  auto ship = Make({.name = "ship"});
  const auto left = Make({.name = "a", .position = {-30, 0}});
  const auto right = Make({.name = "a", .position = {30, 0}});
  const auto destroyer = engine.physics.onContact.Listen([&](const Contact&) { ship.reset(); });
  headless.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("began a ship", "began a ship", "ended a ship", "ended a ship"));
  EXPECT_EQ(engine.physics.BodyCount(), 2);
}

TEST_F(World, BodiesOfOneNegativeGroupAndInactiveOnesNeverMeet) {
  const auto a = Make({.name = "a", .group = -2});
  const auto b = Make({.name = "b", .group = -2});
  const auto c = Make({.name = "c", .group = -3, .active = false});
  headless.RunFrames(1);
  EXPECT_THAT(log, IsEmpty());
  c->SetActive(true);
  headless.RunFrames(1);
  EXPECT_THAT(log, testing::UnorderedElementsAre("began a c", "began b c"));
}

TEST_F(World, GravityIsInMetresAndAPauseHoldsEverything) {
  engine.physics.SetGravity({0, 10});
  // Pulls that would leave every body nowhere.
  for (const Vec2 pull : {Vec2(0, std::nan("")), Vec2(1e39, 0), Vec2(0, -1e20)}) {
    engine.physics.SetGravity(pull);
  }
  EXPECT_EQ(engine.physics.Gravity(), Vec2(0, 10));
  const auto stone = Make({});
  headless.RunFrames(30);
  const Vec2 fallen = stone->Position();
  EXPECT_NEAR(fallen.y, 150, 6);
  engine.physics.Pause();
  headless.RunFrames(30);
  EXPECT_EQ(stone->Position(), fallen);
}

TEST_F(World, ShapesWithoutAreaDoNotAbort) {
  const auto point = engine.physics.NewBody({});
  const auto dot = engine.physics.NewBody({.radius = 0});
  EXPECT_THROW(Make({.outline = {{0, 0}, {10, 10}, {20, 20}}}), std::invalid_argument);
  // Two corners too near to stay apart leave a line, however long.
  EXPECT_THROW(Make({.outline = {{0, 0}, {1000, 0}, {0, 0.002}}}), std::invalid_argument);
  headless.RunFrames(1);
  EXPECT_EQ(engine.physics.BodyCount(), 2);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST_F(World, WhatBox2DWouldAbortOnOrGetWrongIsRefused) {
  const std::pair<const char*, BodyDefinition> refused[] = {
      {"a corner that is not a number", {.outline = {{0, 0}, {10, 0}, {kNaN, 10}}}},
      {"an infinite corner", {.outline = {{0, 0}, {kInfinity, 0}, {0, 10}}}},
      {"a corner infinitely far back", {.outline = {{-kInfinity, 0}, {10, 0}, {0, 10}}}},
      {"an area beyond single precision", {.outline = {{0, 0}, {1e21, 0}, {0, 1e21}}}},
      {"an outline whose inertia rounds away",
       {.outline = {{1e5, 1e5}, {1e5 + 10, 1e5}, {1e5, 1e5 + 10}}}},
      {"an infinite box", {.size = {kInfinity, 20}}},
      {"a box too large to weigh", {.size = {1e300, 1e300}}},
      {"a box whose size is not a number", {.size = {20, kNaN}}},
      {"an infinite circle", {.radius = kInfinity}},
      {"a place that is not a number", {.position = {kNaN, 0}}},
      {"an infinite angle", {.rotation = kInfinity}},
      {"an infinite density", {.density = kInfinity}},
      {"a negative density", {.density = -1}},
      {"friction that is not a number", {.friction = kNaN}},
      {"a negative friction", {.friction = -0.3}},
      {"a friction too large to mix with another", {.friction = 1e20}},
      {"an infinite bounce", {.bounce = -kInfinity}},
  };
  for (const auto& [what, definition] : refused) {
    for (const BodyKind kind : {BodyKind::kStatic, BodyKind::kDynamic}) {
      BodyDefinition named = definition;
      named.name = what;
      named.kind = kind;
      EXPECT_THROW(engine.physics.NewBody(named), std::invalid_argument) << what;
    }
  }
  // Far off, but near enough for single precision.
  auto far = engine.physics.NewBody({.outline = {{1000, 0}, {1010, 0}, {1000, 10}}});
  far->SetKind(BodyKind::kStatic);
  far->SetKind(BodyKind::kDynamic);
  headless.RunFrames(1);
  EXPECT_EQ(engine.physics.BodyCount(), 1);
}

TEST_F(World, ABodyNeverTakesAPlaceOrAngleThatTheWorldCannotHold) {
  const auto body = Make({.name = "rock", .position = {10, 20}, .rotation = 30});
  // Far beyond any scene, where two bodies that met would end up nowhere.
  for (const Vec2 place : {Vec2(kNaN, 0), Vec2(0, -kInfinity), Vec2(1e41, 0), Vec2(1e30, 0)}) {
    EXPECT_FALSE(Body::CanStandAt(place));
    EXPECT_THROW(body->SetPosition(place), std::invalid_argument);
  }
  for (const double angle : {kNaN, kInfinity, -1e41}) {
    EXPECT_FALSE(Body::CanTurnTo(angle));
    EXPECT_THROW(body->SetRotation(angle), std::invalid_argument);
  }
  EXPECT_EQ(body->Position(), Vec2(10, 20));
  EXPECT_EQ(body->Rotation(), 30);
  // Far, but within what the world can solve.
  body->SetPosition({1e20, -1e20});
  EXPECT_EQ(body->Position(), Vec2(1e20, -1e20));
}

// Within what single precision keeps of a place.
bool IsNear(Vec2 place, Vec2 other) {
  return Length(place - other) <= 1e-5 * std::max(1.0, Length(other));
}

TEST_F(World, AnOutlineIsTheHullOfItsCornersInWhateverOrder) {
  const std::vector<Vec2> square{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
  const auto body = engine.physics.NewBody({.outline = square});
  const auto near = [](Vec2 corner) { return testing::Truly(std::bind_front(IsNear, corner)); };
  EXPECT_THAT(engine.physics.Outlines().at(0).corners,
              testing::UnorderedElementsAre(near(square[0]), near(square[1]), near(square[2]),
                                            near(square[3])));
}

// Outlines of the kinds that go wrong: corners on a line or on top of each other, corners nearly
// as near as the world welds, shapes too large or too far off for single precision.
class RandomOutlines {
 public:
  std::vector<Vec2> Next() {
    const double spread = std::pow(10, Uniform(-1, 22));
    const Vec2 offset = Chance(4) ? Vec2(Signed(std::pow(10, Uniform(2, 8))), 0) : Vec2();
    std::vector<Vec2> corners(std::uniform_int_distribution(1, 10)(random_));
    for (Vec2& corner : corners) {
      if (Chance(3)) {
        corner = {std::round(Signed(3)), std::round(Signed(3))};
      } else if (Chance(3) && &corner != corners.data()) {
        // The world welds corners closer than a quarter of a pixel.
        corner = *(&corner - 1) + Vec2(Signed(0.1), Signed(0.1));
      } else {
        corner = Vec2(Signed(spread), Signed(spread));
      }
      corner = corner + offset;
    }
    return corners;
  }

 private:
  double Uniform(double from, double to) {
    return std::uniform_real_distribution(from, to)(random_);
  }
  double Signed(double reach) { return Uniform(-reach, reach); }
  bool Chance(int inverse) { return std::uniform_int_distribution(1, inverse)(random_) == 1; }

  // The same outlines at every run.
  std::mt19937 random_{20261229};  // NOLINT(bugprone-random-generator-seed)
};

// Box2D aborts on what it cannot take, so a library whose rules differ from the ones the checks
// follow ends this test, not a game.
TEST_F(World, TheWorldBuildsEveryOutlineThatIsNotRefusedAsTheHullOfItsCorners) {
  engine.physics.SetGravity({0, 10});
  RandomOutlines outlines;
  int taken = 0;
  for (int batch = 0; batch < 80; ++batch) {
    std::vector<std::unique_ptr<Body>> bodies;
    for (int i = 0; i < 100; ++i) {
      const std::vector<Vec2> corners = outlines.Next();
      try {
        bodies.push_back(engine.physics.NewBody({.outline = corners}));
      } catch (const std::invalid_argument&) {
        continue;
      }
      // The newest body comes first.
      const std::vector<Vec2> built = engine.physics.Outlines().front().corners;
      for (const Vec2 corner : built) {
        EXPECT_TRUE(std::ranges::any_of(corners, std::bind_front(IsNear, corner)))
            << corner.x << " " << corner.y;
      }
    }
    taken += static_cast<int>(bodies.size());
    headless.RunFrames(2);
    for (const auto& body : bodies) {
      const Vec2 at = body->Position();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(body->Rotation()));
    }
  }
  // Box2D alone aborts on more than half of them.
  EXPECT_GT(taken, 2000);
}

}  // namespace
}  // namespace engine

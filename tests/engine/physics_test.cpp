#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <tuple>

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
  for (const Vec2 pull : {Vec2(0, std::nan("")), Vec2(1e39, 0), Vec2(0, -1e20), Vec2(2e4, 0)}) {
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

bool IsSomewhere(const Body& body) {
  const Vec2 at = body.Position();
  return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(body.Rotation());
}

TEST_F(World, WhatBox2DWouldAbortOnOrGetWrongIsRefused) {
  engine.physics.SetGravity({0, 10});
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
      // Box2D keeps a group in 16 bits, where these would stand for others.
      {"a group too high to keep", {.group = 32768}},
      {"a group too low to keep", {.group = -32769}},
      // Box2D takes these, and aborts when another body meets them.
      {"an outline too large to meet, without density",
       {.outline = {{0, 0}, {1e12, 0}, {0, 1e12}}, .density = 0}},
      {"a box too large to meet, without density", {.size = {1e12, 1e12}, .density = 0}},
      // Box2D takes these, and they, or what they meet, end up nowhere.
      {"a circle too large to meet, without density", {.radius = 1e17, .density = 0}},
      {"a mass too large to push", {.size = {40, 40}, .density = 1e20}},
      {"a mass too small for single precision", {.size = {40, 40}, .density = 1e-45}},
      // Taken, it leaves large bodies that meet under a strong pull nowhere.
      {"a bounce far beyond one", {.size = {40, 40}, .bounce = 1e10}},
  };
  // What meets a body that is wrongly taken: a floor, a box on it, and a wide outline round them.
  const auto floor = engine.physics.NewBody(
      {.name = "floor", .kind = BodyKind::kStatic, .position = {0, 40}, .size = {400, 40}});
  const auto box = engine.physics.NewBody({.name = "box", .position = {60, 0}, .size = {40, 40}});
  const auto wide = engine.physics.NewBody({.name = "wide",
                                            .position = {100, -100},
                                            .outline = {{0, 0}, {1e5, 0}, {0, 1e5}},
                                            .density = 0});
  for (const auto& [what, definition] : refused) {
    for (const BodyKind kind : {BodyKind::kStatic, BodyKind::kDynamic}) {
      BodyDefinition named = definition;
      named.name = what;
      named.kind = kind;
      std::unique_ptr<Body> body;
      EXPECT_THROW(body = engine.physics.NewBody(named), std::invalid_argument) << what;
      headless.RunFrames(10);
    }
  }
  // Far off, but near enough for single precision.
  auto far = engine.physics.NewBody({.outline = {{1000, 0}, {1010, 0}, {1000, 10}}});
  far->SetKind(BodyKind::kStatic);
  far->SetKind(BodyKind::kDynamic);
  headless.RunFrames(1);
  EXPECT_EQ(engine.physics.BodyCount(), 4);
  EXPECT_TRUE(IsSomewhere(*floor) && IsSomewhere(*box) && IsSomewhere(*wide));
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

// Bodies whose outlines are of the kinds that go wrong: corners on a line or on top of each other,
// corners nearly as near as the world welds, shapes too large or too far off for single precision.
// Some stay where they are, and some have no density, so that nothing weighs them.
class RandomOutlines {
 public:
  BodyDefinition Next() {
    const BodyKind kind = Chance(3) ? BodyKind::kStatic : BodyKind::kDynamic;
    const double density = Chance(3) ? 0 : 1;
    return {.kind = kind, .outline = Corners(), .density = density};
  }

 private:
  std::vector<Vec2> Corners() {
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
  for (int batch = 0; batch < 120; ++batch) {
    std::vector<std::unique_ptr<Body>> bodies;
    for (int i = 0; i < 100; ++i) {
      const BodyDefinition definition = outlines.Next();
      const std::vector<Vec2>& corners = definition.outline;
      try {
        bodies.push_back(engine.physics.NewBody(definition));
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
    for (const auto& body : bodies) EXPECT_TRUE(IsSomewhere(*body));
  }
  // Box2D alone aborts on more than half of them.
  EXPECT_GT(taken, 2000);
}

// The end of what the world takes, between a value that it takes and one that it refuses, however
// many powers of ten apart.
double Edge(const std::function<bool(double)>& takes, double taken, double refused) {
  for (int i = 0; i < 64; ++i) {
    const double middle = std::sqrt(taken) * std::sqrt(refused);
    (takes(middle) ? taken : refused) = middle;
  }
  return taken;
}

// Bodies at the ends of what the world takes, each meeting each, on an ordinary floor.
class Extremes : public World {
 protected:
  struct Extreme {
    std::string name;
    BodyDefinition definition;
  };

  bool Takes(const BodyDefinition& definition) {
    try {
      engine.physics.NewBody(definition);
      return true;
    } catch (const std::invalid_argument&) {
      return false;
    }
  }

  // The largest that is taken of a shape without density.
  BodyDefinition Largest(const std::function<BodyDefinition(double)>& shape) {
    return shape(Edge([&](double size) { return Takes(shape(size)); }, 40, 1e300));
  }

  // The shape as light and as heavy as it is taken, and without density.
  void AddWeights(const std::string& name, BodyDefinition shape) {
    shape.density = 0;
    extremes.push_back({name + " without density", shape});
    const auto weighs = [&](double density) {
      shape.density = density;
      return Takes(shape);
    };
    double some = 1e-30;
    while (some < 1e30 && !weighs(some)) some *= 10;
    if (!weighs(some)) return;
    for (const auto& [end, density] : {std::pair{"lightest", Edge(weighs, some, 1e-300)},
                                       std::pair{"heaviest", Edge(weighs, some, 1e300)}}) {
      shape.density = density;
      extremes.push_back({name + ", " + end, shape});
    }
  }

  // The pairs at the place of which a body, or the floor, is nowhere after a second and a half.
  std::vector<std::string> LostPairs(Vec2 place) {
    std::vector<std::string> lost;
    for (const Extreme& first : extremes) {
      for (const BodyKind kind : {BodyKind::kStatic, BodyKind::kDynamic}) {
        for (const Extreme* second : Partners()) {
          std::vector<std::unique_ptr<Body>> bodies;
          bodies.push_back(engine.physics.NewBody(
              {.kind = BodyKind::kStatic, .position = place + Vec2(0, 40), .size = {400, 40}}));
          BodyDefinition definition = first.definition;
          definition.kind = kind;
          definition.position = place;
          bodies.push_back(engine.physics.NewBody(definition));
          if (second) {
            definition = second->definition;
            definition.position = place + Vec2(15, -25);
            definition.rotation = 20;
            bodies.push_back(engine.physics.NewBody(definition));
          }
          headless.RunFrames(90);
          if (!std::ranges::all_of(bodies, [](const auto& body) { return IsSomewhere(*body); })) {
            lost.push_back(first.name + (kind == BodyKind::kStatic ? " (static)" : "") + " and " +
                           (second ? second->name : "the floor alone"));
          }
        }
      }
    }
    return lost;
  }

  // The seeds of the piles of extremes, dropped every which way onto a floor there, of which a body
  // is nowhere after three seconds.
  std::vector<int> LostPiles(Vec2 place, double gravity) {
    constexpr int kPiles = 20;
    constexpr std::size_t kPileSize = 20;
    std::vector<int> lost;
    for (int seed = 0; seed < kPiles; ++seed) {
      std::mt19937 random(seed);  // NOLINT(bugprone-random-generator-seed)
      const auto within = [&random](double from, double to) {
        return std::uniform_real_distribution(from, to)(random);
      };
      // A world of its own, which nothing has stepped before.
      Headless pile{{.assets = support::AssetFolder(), .documents = folder.Path()}};
      Physics& physics = pile.GetEngine().physics;
      physics.SetGravity({0, gravity});
      physics.Start();
      std::vector<std::unique_ptr<Body>> bodies;
      bodies.push_back(physics.NewBody(
          {.kind = BodyKind::kStatic, .position = place + Vec2(0, 40), .size = {400, 40}}));
      for (std::size_t body = 0; body < kPileSize; ++body) {
        const auto which = static_cast<std::size_t>(within(0, extremes.size()));
        BodyDefinition definition = extremes.at(which).definition;
        definition.position = place + Vec2(within(-100, 100), within(-200, 0));
        definition.rotation = within(0, 360);
        const auto material = static_cast<std::size_t>(within(0, materials.size()));
        std::tie(definition.bounce, definition.friction) = materials.at(material);
        bodies.push_back(physics.NewBody(definition));
      }
      pile.RunFrames(90);
      if (!std::ranges::all_of(bodies, [](const auto& body) { return IsSomewhere(*body); })) {
        lost.push_back(seed);
      }
    }
    return lost;
  }

  std::vector<const Extreme*> Partners() const {
    std::vector<const Extreme*> partners{nullptr};
    for (const Extreme& extreme : extremes) partners.push_back(&extreme);
    return partners;
  }

  std::vector<Extreme> extremes;
  // Bounces and frictions, ordinary and extreme.
  std::vector<std::pair<double, double>> materials{{0.2, 0.3}};
};

TEST_F(Extremes, BodiesAtTheEndsOfWhatIsTakenStaySomewhereWhereverTheyMeet) {
  const std::pair<std::string, BodyDefinition> shapes[] = {
      {"the largest box", Largest([](double size) {
         return BodyDefinition{.size = {size, size}, .density = 0};
       })},
      {"the largest circle",
       Largest([](double radius) { return BodyDefinition{.radius = radius, .density = 0}; })},
      {"the largest outline", Largest([](double leg) {
         return BodyDefinition{.outline = {{0, 0}, {leg, 0}, {0, leg}}, .density = 0};
       })},
      {"an outline as far off its place as it may be", Largest([](double off) {
         return BodyDefinition{.outline = {{off, 0}, {off, 10}, {off - 10, 0}}, .density = 0};
       })},
      {"the largest outline of eight corners", Largest([](double reach) {
         std::vector<Vec2> corners;
         for (int i = 0; i < 8; ++i) corners.push_back(Direction(45.0 * i + 22.5) * reach);
         return BodyDefinition{.outline = corners, .density = 0};
       })},
      {"the longest plank", Largest([](double half) {
         return BodyDefinition{.outline = {{-half, 0}, {half, 0}, {half, 1}, {-half, 1}},
                               .density = 0};
       })},
      {"a box", {.size = {40, 40}}},
      {"the smallest box", {.size = {0, 0}}},
      {"a dot", {.radius = 0}},
  };
  const double bounce = Edge([&](double value) { return Takes({.bounce = value}); }, 0.2, 1e300);
  const double friction =
      Edge([&](double value) { return Takes({.friction = value}); }, 0.3, 1e300);
  for (auto [name, shape] : shapes) {
    shape.bounce = bounce;
    shape.friction = friction;
    AddWeights(name, shape);
  }
  extremes.push_back({"an ordinary box", {.size = {40, 40}}});
  const double sinking = -Edge([&](double value) { return Takes({.bounce = -value}); }, 1, 1e300);
  extremes.push_back({"a box that bounces least", {.size = {40, 40}, .bounce = sinking}});
  materials.insert(materials.end(), {{bounce, friction}, {sinking, friction}, {bounce, 0.3}});

  const double farthest = Edge([](double x) { return Body::CanStandAt({x, x}); }, 1, 1e300);
  // A pull that the world cannot solve with leaves the gravity as it was.
  const double strongest = Edge(
      [&](double pull) {
        engine.physics.SetGravity({0, 10});
        engine.physics.SetGravity({0, pull});
        return engine.physics.Gravity().y != 10;
      },
      20, 1e300);
  for (const double gravity : {10.0, strongest}) {
    engine.physics.SetGravity({0, gravity});
    for (const Vec2 place : {Vec2(), Vec2(farthest, farthest)}) {
      EXPECT_THAT(LostPairs(place), IsEmpty()) << gravity << " " << place.x;
      EXPECT_THAT(LostPiles(place, gravity), IsEmpty()) << gravity << " " << place.x;
    }
  }
}

}  // namespace
}  // namespace engine

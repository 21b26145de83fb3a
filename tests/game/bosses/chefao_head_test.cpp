/*
 * Checks the skull's laser, its gun ship, and the boxes and black holes that fly at the player.
 * Tests shelter or place the ship so that one threat at a time acts on it, then count frames to
 * pin down when each effect starts and ends. Several rules concern what lasts: obstacles that were
 * shot stay away until a restart, while the gun ship comes back by itself.
 */
#include "bosses/arena.h"
#include "game/bosses/obstacle_pool.h"

namespace game {
namespace {

// The obstacles on screen whose ids begin so.
nerth::Ids Flying(const Arena& arena, std::string_view stem) {
  // Built once and kept, as Await calls this in every frame.
  static const auto kObstacles = ObstaclePool::Definitions();
  nerth::Ids ids;
  for (const nerth::ObjectDefinition& obstacle : kObstacles) {
    if (obstacle.id.starts_with(stem) && arena.Shows(obstacle.id)) ids.push_back(obstacle.id);
  }
  return ids;
}

TEST(Skull, StandsFurtherRightOnAndroid) {
  using enum engine::DeviceProfile;
  for (const auto& [device, x] : {std::pair{kAndroid, 415}, {kIPhone, 385}}) {
    const Arena arena("Head", 1, {.device = device});
    EXPECT_EQ(arena.At("head"), Point(x, 160));
    EXPECT_EQ(arena.At("shipHeadEnemy"), Point(x, 50));
  }
}

TEST(Skull, HoldsStillWhileItsLaserBurns) {
  Arena arena("Head");
  arena.ShelterShip();
  arena.Await([&] { return arena.Shows("headLaser"); });
  const Point head = arena.At("head");
  EXPECT_THAT(arena.At("headLaser") - head, IsAt(Point(-298, -41)));

  arena.Put(arena.ship, arena.At("headLaser"));
  arena.Frames(20);
  EXPECT_THAT(300 - arena.ShipHealth(), Between(20, 60));
  arena.ShelterShip();
  // Now 64 frames after the laser appeared, it is already fading but the head has not moved. Ten
  // frames later the laser is gone and the head is moving again.
  arena.Frames(44);
  EXPECT_THAT(arena.At("head"), IsAt(head));
  EXPECT_THAT(*arena.nerth.Alpha.Get("headLaser"), Between(0.1, 0.9));

  arena.Frames(10);
  EXPECT_FALSE(arena.Shows("headLaser"));
  EXPECT_GT(std::abs(arena.At("head").y - head.y), 1);
}

TEST(Skull, AnObstacleHurtsOnceAndBursts) {
  Arena arena("Head", 1);
  // The gun ship is parked and the player put far below the screen, so the box is all that can
  // cost health.
  arena.Put("shipHeadEnemy", kParkPos);
  arena.Put(arena.ship, {120, 2000});
  arena.Frames(1);
  arena.Put("ninjaBoxBig1", arena.At(arena.ship));
  arena.Frames(10);
  // Ten frames pass but the loss is that of a single hit, so the box does not hurt again.
  EXPECT_THAT(300 - arena.ShipHealth(), Between(5, 10));
  EXPECT_EQ(arena.At("ninjaBoxBig1"), kParkPos);
}

TEST(Skull, ObstaclesThatAreShotDownNeverReturn) {
  Arena arena("Head", 9);
  arena.ShelterShip();
  nerth::Ids shotDown;
  for (int round = 0; round < 5; ++round) {
    // Keeps the shot away from the head, which could otherwise be hit as well.
    const auto clearOfTheHead = [&](const std::string& id) { return arena.At(id).x < 200; };
    nerth::Ids boxes;
    arena.Await(
        [&] { return std::ranges::any_of(boxes = Flying(arena, "ninjaBox"), clearOfTheHead); });
    shotDown.push_back(*std::ranges::find_if(boxes, clearOfTheHead));
    arena.Hit(shotDown.back(), "shootByShip");
    arena.Frames(6);
  }
  arena.Frames(600);
  for (const std::string& id : shotDown) EXPECT_EQ(arena.At(id), kParkPos) << id;

  // A restart puts obstacles that were shot down back into play.
  arena.Restart(9);
  arena.ShelterShip();
  arena.Await([&] { return arena.Shows(shotDown.front()); });
}

TEST(Skull, TheGunShipComesBackAfterAHit) {
  Arena arena("Head");
  arena.ShelterShip();
  arena.Frames(1);
  const Point home = arena.At("shipHeadEnemy");
  arena.Hit("shipHeadEnemy", "shootByShip");
  arena.Frames(8);
  // A hit moves the gun ship 400 to the right, and 76 frames later it is exactly home again.
  EXPECT_THAT(arena.At("shipHeadEnemy"), IsAt(home + Point(400, 0)));
  arena.Frames(76);
  EXPECT_THAT(arena.At("shipHeadEnemy"), IsAt(home));
}

TEST(Skull, ABlackHoleSwallowsAShipThatStaysEvenInBabyMode) {
  Arena arena("Head");
  arena.RestartInBabyMode(1);
  arena.Frames(1);
  const Point hole = arena.At(arena.ship) + Point{40, 20};
  arena.Put("ninjaBlackHole1", hole);
  const auto scale = [&] { return arena.nerth.Scale.Get(arena.ship)->x; };
  // The ship starts about 45 pixels from the hole and is pulled close to it at full size.
  // Shrinking begins within the next five frames.
  arena.Frames(38);
  EXPECT_LT(engine::Length(arena.At(arena.ship) - hole), 3);
  EXPECT_EQ(scale(), 1);
  ASSERT_TRUE(arena.FramesUntil([&] { return scale() < 1; }, 5));

  // Once the ship is swallowed, neither tilt nor taps may have an effect: it fires nothing and
  // ends up on the hole.
  arena.device.Tilt({0.5, 0});
  arena.Fire();
  EXPECT_THAT(arena.Shots("shootByShip"), testing::IsEmpty());
  arena.Frames(131);
  EXPECT_THAT(arena.At(arena.ship), IsAt(hole));
  // Fits a shrink of two percent a frame: one step is already done and 131 follow, and 0.98 to the
  // power of 132 is 0.0695.
  EXPECT_NEAR(scale(), 0.0695, 0.0001);
  EXPECT_TRUE(arena.WaitFor("endgame", 20));
  EXPECT_TRUE(arena.ShowsLoss());

  arena.Restart(1);
  EXPECT_EQ(scale(), 1);
}

TEST(Skull, ABlackHolePastTheLeftEdgeHasNoPull) {
  Arena arena("Head");
  arena.Put(arena.ship, {20, 280});
  arena.Frames(1);
  // The hole is one pixel past the edge and only about 23 from the ship, nearer than the one that
  // swallows it in the test above.
  arena.Put("ninjaBlackHole1", {-1, 270});
  arena.Frames(10);
  EXPECT_THAT(arena.At(arena.ship), IsAt(Point(20, 280)));
}

}  // namespace
}  // namespace game

/*
 * Checks the dog's gun, walk, claw and bomb in a running fight. The ship is kept out of reach
 * until an attack shows, then put in its way, so that the health lost comes from that attack.
 */
#include "bosses/arena.h"

namespace game {
namespace {

TEST(Dog, ShotsLeaveTheMuzzleAlongTheBarrel) {
  Arena arena("Dog", 9);
  arena.ShelterShip();
  double aim = 0;
  while (arena.Shots("shoot").empty()) {
    // Read before the frame runs, so after the loop it holds the angle from just before the shot.
    aim = *arena.nerth.Rotation.Get("dogWeapon");
    arena.Frames(1);
  }
  const engine::Picture& shot = *arena.Shots("shoot").front();
  const Point muzzle = arena.At("dog") + Point{5, -10} + engine::Direction(aim - 180) * 80 +
                       engine::Direction(aim - 270) * 30;
  EXPECT_THAT(engine::Direction(shot.rotation), IsAt(engine::Direction(aim - 180)));
  // Turning by -aim lays the barrel along the x axis, so y is the distance from its line. Along
  // the line the shot may already have flown a little.
  EXPECT_NEAR(engine::Rotated(shot.position - muzzle, -aim).y, 0, 0.01);
  EXPECT_LT(engine::Length(shot.position - muzzle), 25);

  arena.Frames(9);
  // At level 9 the gun fires in every frame, so nine more frames make ten shots.
  EXPECT_EQ(arena.Shots("shoot").size(), 10);
}

TEST(Dog, WalksBothWaysButNeverAway) {
  Arena arena("Dog");
  arena.ShelterShip();
  double left = 350;
  double right = 350;
  for (int frame = 0; frame < 3000; ++frame) {
    arena.Frames(1);
    left = std::min(left, arena.At("dog").x);
    right = std::max(right, arena.At("dog").x);
    ASSERT_THAT(arena.At("dogWeapon") - arena.At("dog"), IsAt(Point(5, -10)));
  }
  EXPECT_THAT(left, Between(146, 324));
  EXPECT_THAT(right, Between(426, 605));
}

TEST(Dog, TheClawHurtsInEachFrameUntilItIsDrawnBack) {
  Arena arena("Dog");
  arena.ShelterShip();
  arena.Await([&] { return arena.Shows("dogAttack"); });
  EXPECT_THAT(arena.At("dogAttack") - arena.At("dog"), IsAt(Point(-165, -48)));
  arena.Put(arena.ship, arena.At("dogAttack"));
  arena.Frames(29);
  EXPECT_FALSE(arena.Shows("dogAttack"));
  EXPECT_THAT(300 - arena.ShipHealth(), Between(15, 66));
}

TEST(Dog, ABombExplodesOnTheShip) {
  Arena arena("Dog");
  arena.ShelterShip();
  arena.Await([&] { return arena.Shows("dogBomb"); });
  // The bomb flies left, so the ship waits 250 pixels ahead of it.
  arena.Put(arena.ship, arena.At("dogBomb") - Point{250, 0});
  arena.Await([&] { return arena.At("dogBomb") == kParkPos; });
  EXPECT_TRUE(arena.Volume("sound-shipexplosion.mp3"));
  arena.Frames(5);
  // Once parked, the bomb must stay there and not fly on.
  EXPECT_THAT(arena.At("dogBomb"), IsAt(kParkPos));
  EXPECT_THAT(300 - arena.ShipHealth(), Between(20, 75));
}

}  // namespace
}  // namespace game

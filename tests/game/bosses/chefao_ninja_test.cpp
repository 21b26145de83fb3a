/*
 * Checks the ninja's gun, helper ships, jump and bomb. Tests wait for a visible sign of an attack,
 * such as a weapon, a landing or a picture frame, and count frames from there. Its home position
 * is the fixed point that jumps return to and that the weapon and bomb are measured from.
 */
#include "bosses/arena.h"
#include "game/numbered.h"

namespace game {
namespace {

constexpr Point kHome{450, 175};

// Returns once the ninja is far left of home and back down at its height, which rules out the part
// of the jump spent in the air.
void AwaitLanding(Arena& arena) {
  arena.Await([&] { return arena.At("ninja").x < 250 && arena.At("ninja").y > kHome.y - 1; });
}

TEST(Ninja, ShowsItsWeaponOnlyToFire) {
  Arena arena("Ninja");
  arena.ShelterShip();
  double aim = 0;
  while (!arena.Shows("ninjaWeapon")) {
    aim = *arena.nerth.Rotation.Get("ninjaWeapon");
    arena.Frames(1);
  }
  EXPECT_THAT(arena.At("ninjaWeapon"), IsAt(kHome + Point(-25, -10)));
  const auto shots = arena.Shots("shoot");
  EXPECT_TRUE(std::ranges::any_of(shots, [&](const engine::Picture* shot) {
    const Point muzzle = arena.At("ninjaWeapon") + engine::Direction(aim - 180) * 130;
    // A shot leaves 10 degrees off the barrel's line. Others may be live in the same frame, so one
    // that fits is enough.
    return shot->rotation == aim - 170 && engine::Length(shot->position - muzzle) < 25;
  }));
  EXPECT_TRUE(arena.FramesUntil([&] { return !arena.Shows("ninjaWeapon"); }, 60));
}

TEST(Ninja, FillsTheSlotsInOrderAndRefillsOneThatIsShotDown) {
  Arena arena("Ninja", 9);
  arena.ShelterShip();
  arena.Await([&] { return arena.Shows("shipNinjaEnemy5"); });
  // The fifth ship has just appeared and needs these frames to fly to its place.
  arena.Frames(15);
  int slot = 0;
  // The heights of slots 1 to 5 in order: the middle one is filled first, then those below, then
  // the top two.
  for (const double y : {150, 200, 250, 50, 100}) {
    const Point place = arena.At(Numbered("shipNinjaEnemy", ++slot));
    EXPECT_THAT(place.x, Between(220, 320));
    EXPECT_THAT(place.y, Between(y, y));
  }

  const Point place = arena.At("shipNinjaEnemy2");
  arena.Hit("shipNinjaEnemy2", "shootByShip", 2);
  arena.Frames(2);
  // A ship that is shot down waits 400 to the right of its slot until it is sent in again.
  EXPECT_THAT(arena.At("shipNinjaEnemy2"), IsAt(place + Point(400, 0)));
  arena.Await([&] { return arena.Shows("shipNinjaEnemy2"); });
}

TEST(Ninja, CostsFiveTimesAsMuchWhereItLandsAndGoesHome) {
  Arena arena("Ninja");
  arena.ShelterShip();
  AwaitLanding(arena);
  EXPECT_THAT(arena.At("ninja").x, Between(50, 200));
  arena.Put(arena.ship, arena.At("ninja"));
  arena.Frames(12);
  EXPECT_GT(300 - arena.ShipHealth(), 13);
  EXPECT_TRUE(arena.Volume("sound-shipexplosion.mp3"));
  arena.Frames(25);
  EXPECT_THAT(arena.At("ninja"), IsAt(kHome));
}

TEST(Ninja, StaysGoneWhenItDiesInAJump) {
  Arena arena("Ninja");
  arena.ShelterShip();
  AwaitLanding(arena);
  arena.Hit("ninja", "shootByShip", 100);
  arena.Frames(25);
  // The rest of the jump must not carry the dead ninja back to kHome.
  EXPECT_THAT(arena.At("ninja"), IsAt(kParkPos));
}

TEST(Ninja, ThrowsItsBombAtTheEndOfTheWindUp) {
  Arena arena("Ninja");
  arena.ShelterShip();
  // Picture frame 7 starts the wind-up. The bomb is still hidden 26 frames later and appears in
  // the 27th.
  arena.Await([&] { return arena.nerth.Frame.Get("ninja") == 7; });
  arena.Frames(26);
  EXPECT_FALSE(arena.Shows("ninjaBomb"));
  arena.Frames(1);
  EXPECT_THAT(arena.At("ninjaBomb"), IsAt(kHome + Point(-100, -70)));

  // The bomb starts at (350, 105), so the ship waits at the same height, 230 pixels to its left.
  arena.Put(arena.ship, {120, 105});
  EXPECT_TRUE(arena.FramesUntil([&] { return arena.At("ninjaBomb") == kParkPos; }, 15));
  arena.Frames(1);
  EXPECT_LE(arena.ShipHealth(), 290);
}

}  // namespace
}  // namespace game

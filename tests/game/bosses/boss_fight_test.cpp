/*
 * Runs the rules that the three boss fights share, once for each boss. The fixture enters the
 * fight at level 1, and tests that need another level restart it. Damage comes from shots laid
 * directly on a target, from contact, or from the pilot that plays whole fights, and the results
 * are read from the bars, the sounds and the result screen. Since damage varies, most amounts are
 * checked against a range.
 */
#include "bosses/arena.h"
#include "bosses/boss_pilot.h"

namespace game {
namespace {

struct Boss {
  const char* word;
  const char* body;
  // Whether a tap still fires a ship's shot once the boss is dead.
  bool shootsAfterItsDeath;
};

void PrintTo(const Boss& boss, std::ostream* out) { *out << boss.word; }

class EveryFight : public testing::TestWithParam<Boss> {
 protected:
  // Enough for level 1, where the boss has 100 health and a shot costs it at least 1.
  void KillBoss() { arena.Hit(body, "shootByShip", 100); }
  // A shot costs the ship at least 10, so 30 of them use up its 300 health.
  void KillShip() { arena.Hit(arena.ship, "shoot", 30); }
  void TogglePause() { arena.Tap("pause" + arena.word); }

  Arena arena{GetParam().word};
  const std::string body = GetParam().body;
};

INSTANTIATE_TEST_SUITE_P(, EveryFight,
                         testing::Values(Boss{"Dog", "dog", false}, Boss{"Head", "head", false},
                                         Boss{"Ninja", "ninja", true}),
                         testing::PrintToStringParamName());

TEST_P(EveryFight, CanBeLostAndThenWonAtTheHardestLevel) {
  arena.Restart(9);
  const Point start = arena.At(body);
  LoseFight(arena);
  EXPECT_TRUE(arena.ShowsLoss());

  // Entering again after a loss must restore the health, the boss's place and the music.
  arena.Restart(9);
  EXPECT_EQ(arena.ShipHealth(), 300);
  EXPECT_EQ(arena.At(body), start);
  EXPECT_EQ(arena.Volume("sound-challenge.mp3"), 0.75);
  WinFight(arena);
  EXPECT_TRUE(arena.ShowsWin());
  // Volume gives nothing for a sound that is not playing.
  EXPECT_FALSE(arena.Volume("sound-challenge.mp3"));
}

TEST_P(EveryFight, TakesALevelOutsideTheTableForTheNearest) {
  // Level 0 is played as the easiest, with 100 health for the boss, and level 10 as the hardest,
  // with 180.
  for (const auto& [level, health] : {std::pair{0, 100.0}, {10, 180.0}}) {
    arena.Restart(level);
    arena.Frames(1);
    arena.Hit(body, "shootByShip");
    arena.Frames(3);
    // Turns the lost percentage back into health: a bar at 97.22 with 180 health gives 5. Damage
    // comes in whole numbers, so a wrong health would usually show up as a fraction.
    const double damage = (100 - arena.BossPercent()) / 100 * health;
    EXPECT_THAT(damage, Between(1, 10));
    EXPECT_NEAR(damage, std::round(damage), 1e-6);
  }
}

TEST_P(EveryFight, TheShipReloadsForSixFrames) {
  // The first round finds no shot after five frames and one after six. The second starts from that
  // shot and shows that firing begins the wait anew.
  for (std::size_t shots = 0; shots < 2; ++shots) {
    arena.Put(arena.ship, {20, 310});
    arena.Frames(5);
    arena.Fire();
    EXPECT_EQ(arena.Shots("shootByShip").size(), shots);
    arena.Frames(1);
    arena.Fire();
    ASSERT_EQ(arena.Shots("shootByShip").size(), shots + 1);
    EXPECT_THAT(arena.Shots("shootByShip").back()->position, IsAt(Point(95, 320)));
  }
}

TEST_P(EveryFight, TheBarsEmptyFromTheTopLayer) {
  arena.Frames(1);
  // Eleven shots at 10 to 15 each cost 110 to 165, which empties the third layer, cuts into the
  // second and leaves the first full. Together they vibrate the device once.
  arena.Hit(arena.ship, "shoot", 11);
  arena.Frames(3);
  EXPECT_THAT(arena.ShipHealth(), Between(135, 190));
  EXPECT_FALSE(arena.Shows("shipBar" + arena.word + "3"));
  EXPECT_EQ(arena.nerth.Bar.Get("shipBar" + arena.word), 100);
  EXPECT_EQ(arena.device.Vibrations(), 1);
}

TEST_P(EveryFight, ALastingContactCostsNothingWhilePaused) {
  arena.Put(arena.ship, arena.At(body));
  arena.Frames(10);
  const double before = arena.ShipHealth();
  EXPECT_THAT(before, Between(289, 299.5));

  TogglePause();
  arena.Frames(100);
  EXPECT_TRUE(arena.Shows("retry" + arena.word));
  TogglePause();
  arena.Frames(1);
  EXPECT_FALSE(arena.Shows("retry" + arena.word));
  // One frame of contact costs at most 2. Had the 100 paused frames been charged at even 0.1 each,
  // the loss would be 10 or more.
  EXPECT_THAT(before - arena.ShipHealth(), Between(0.1, 2));
}

TEST_P(EveryFight, BabyModeSparesOnlyTheShip) {
  arena.RestartInBabyMode(9);
  arena.Frames(1);
  KillShip();
  arena.Hit(body, "shootByShip");
  arena.Frames(3);
  arena.Put(arena.ship, arena.At(body));
  arena.Frames(30);
  EXPECT_EQ(arena.ShipHealth(), 300);
  EXPECT_EQ(arena.device.Vibrations(), 0);
  EXPECT_LT(arena.BossPercent(), 100);
}

TEST_P(EveryFight, AWinStandsWhateverFollowsAndWaitsOutAPause) {
  arena.Frames(6);
  KillBoss();
  arena.Await([&] { return arena.BossPercent() == 0; });
  EXPECT_TRUE(arena.Volume("sound-explosion.mp3"));
  // The ship's death comes after the win and must not turn it into a loss.
  KillShip();
  arena.Frames(10);
  EXPECT_FALSE(arena.Shows(body));
  const std::size_t shots = arena.Shots("shootByShip").size();
  arena.Fire();
  EXPECT_EQ(arena.Shots("shootByShip").size() > shots, GetParam().shootsAfterItsDeath);

  TogglePause();
  // The wait for the result screen does not run down during the pause, so it is reached only after
  // the second toggle.
  EXPECT_FALSE(arena.WaitFor("endgame"));
  TogglePause();
  EXPECT_TRUE(arena.WaitFor("endgame"));
  EXPECT_TRUE(arena.ShowsWin());
}

TEST_P(EveryFight, DyingTogetherIsALoss) {
  arena.Frames(1);
  // Both sides are hit before the next frame runs, so neither death is seen first.
  KillBoss();
  KillShip();
  arena.Frames(3);
  EXPECT_EQ(arena.BossPercent(), 0);
  EXPECT_TRUE(arena.WaitFor("endgame"));
  arena.Frames(30);
  EXPECT_TRUE(arena.ShowsLoss());
}

}  // namespace
}  // namespace game

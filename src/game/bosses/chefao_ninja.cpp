/*
 * Runs a boss that fires a sweeping weapon, throws a bomb after a wind-up, calls in gun ships and
 * jumps to the left. Bomb and jump are only started in the action's first frame; from there
 * chained moves carry them on, each begun as the last one ends. moreDamage is set while the Ninja
 * comes down and stands, and raises the cost of contact. spawnedShips says which places are taken:
 * Summon fills them, StepBoss lets those ships fire, and ShotHits frees them again.
 */
#include "game/bosses/chefao_ninja.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "game/flight.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "ninjaBackgroundWorld2";
constexpr char kNinja[] = "ninja";
constexpr char kWeapon[] = "ninjaWeapon";
constexpr char kBomb[] = "ninjaBomb";

constexpr Point kDefaultNinjaPosition{450, 175};
// From the Ninja's centre.
constexpr Point kWeaponOffset{-25, -10};
constexpr Point kBombOffset{-100, -70};
// From the centre of the level weapon, whose shots rise a little above its line.
constexpr Point kMuzzle{-130, 0};
constexpr double kShotRise = 10;
constexpr Point kEnemyShipMuzzle{-50, 0};

// The nine pictures of the bomb animation at 100 each, so the bomb leaves as the animation ends.
constexpr double kWindUpTime = 900;
constexpr double kCrouchTime = 1250;
constexpr double kJumpStageTime = 500;
constexpr double kJumpHeight = 400;
constexpr nerth::Range kJumpLength{250, 400};
constexpr double kStompScrape = 5;

struct Slot {
  const char* ship;
  double y;
};

// Summon goes through these in order, so the ships gather from the middle height down before the
// two upper places fill.
constexpr std::array<Slot, ChefaoNinja::kSlotCount> kSlots{{
    {"shipNinjaEnemy1", 150},
    {"shipNinjaEnemy2", 200},
    {"shipNinjaEnemy3", 250},
    {"shipNinjaEnemy4", 50},
    {"shipNinjaEnemy5", 100},
}};
constexpr nerth::Range kSlotX{220, 320};

std::optional<std::size_t> SlotOf(std::string_view id) {
  for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
    if (id == kSlots[slot].ship) return slot;
  }
  return std::nullopt;
}

nerth::ObjectDefinition NinjaDefinition() {
  // The counts fix the numbers in the animations below, which start at 1: Idle is 1 to 3, Fire 4
  // to 6, Bomb 7 to 15, Spawn 16 to 18 and Jump 19 to 34.
  constexpr std::pair<const char*, int> kPoses[] = {
      {"Idle", 3}, {"Fire", 3}, {"Bomb", 9}, {"Spawn", 3}, {"Jump", 16}};
  nerth::Ids images;
  for (const auto& [pose, count] : kPoses) {
    for (int n = 1; n <= count; ++n) images.push_back(fmt::format("ninja{}{}", pose, n));
  }
  return {.id = kNinja,
          .image = images.front(),
          .frame = {images.begin() + 1, images.end()},
          .position = kDefaultNinjaPosition,
          .animation = {{"default", Looping({1, 1, 1, 2, 2, 3, 3})},
                        {"fire", Looping({4, 5, 6})},
                        {"bomb", Once({7, 8, 9, 10, 11, 12, 13, 14, 15})},
                        {"summon", Once({16, 17, 18, 18, 18, 18, 18})},
                        {"jump", Once({19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 28, 28, 28, 28, 28,
                                       28, 28, 28, 28})},
                        {"afterJump", Once({29, 29, 29, 30, 31, 32, 33})},
                        {"back", Looping({34})},
                        {"afterBack", Once({33})}},
          .physics = {{.scale = {0.4, 0.7}, .collider = nerth::kTrigger}}};
}

}  // namespace

ChefaoNinja::ChefaoNinja(const SceneContext& context)
    : BossFight(context, {.word = "Ninja",
                          .backdrop = kBackdrop,
                          .body = kNinja,
                          .weapon = kWeapon,
                          .bursts = {{-30, 25}, {-30, -50}, {-30, 100}}}) {}

void ChefaoNinja::Initialize() {
  var = {.level = LevelRow(kNinjaLevels, global.level)};
  ResetFight(var.level.bossHealth);
}

void ChefaoNinja::Loading() {
  Create({.id = kBackdrop, .image = "preTerra2"});
  Create({.id = kWeapon,
          .image = "ninjaWeapon1",
          .frame = {"ninjaWeapon2", "ninjaWeapon3"},
          .animation = {{"default", Looping({1, 2, 3})}}});
  Create(Bomb(kBomb));
  Create(NinjaDefinition());
  for (const Slot& slot : kSlots) Create(EnemyShip(slot.ship));
  CreateShip();
  CreateInterface();
}

std::vector<BossAction> ChefaoNinja::Actions() {
  return {
      {.weight = var.level.fireChance,
       .frames = kShortSpell,
       .begin = [this] { DrawWeapon(); },
       .step = [this] { Fire(); }},
      {.weight = var.level.summonChance, .begin = [this] { Summon(); }},
      {.weight = var.level.bombChance, .begin = [this] { Throw(); }},
      {.weight = var.level.attackChance, .frames = {150, 150}, .begin = [this] { Jump(); }},
      {.weight = var.level.idleChance, .frames = kShortSpell},
  };
}

void ChefaoNinja::DrawWeapon() {
  nerth.Animation.Set(kNinja, "fire");
  nerth.Object.Show(kWeapon);
  nerth.Position.Set(kWeapon, At(kNinja) + kWeaponOffset);
}

void ChefaoNinja::Fire() {
  if (!var.gun.Trigger(var.level.fireSpeed)) return;
  const double aim = nerth.Rotation.Get(kWeapon).value();
  Shoot(At(kWeapon) + engine::Rotated(kMuzzle, aim), kStraightLeft + aim + kShotRise);
}

void ChefaoNinja::Shoot(Point muzzle, double angle) {
  // A shot is to ignore the Ninja's whole side, whichever of them fired it, and not just the
  // shooter.
  nerth::Ids ownSide{kWeapon, kNinja};
  for (const Slot& slot : kSlots) ownSide.emplace_back(slot.ship);
  nerth.Bullet.Shoot(EnemyShot(muzzle, angle, std::move(ownSide)));
  nerth.Sound.Play({.sound = "fireShoot"});
}

void ChefaoNinja::Summon() {
  nerth.Animation.Set(kNinja, "summon");
  for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
    // A taken place is skipped without a roll; the first free one is filled for certain, and each
    // further one only if the roll after the last ship succeeds.
    if (std::exchange(var.spawnedShips[slot], true)) continue;
    const Point place{nerth.Random.Rand(kSlotX), kSlots[slot].y};
    nerth.Position.Set(kSlots[slot].ship, place + kOffStage);
    nerth.Move.Position(kSlots[slot].ship, place, kEnemyShipFlightTime);
    if (!nerth.Random.Percent(var.level.summonNextChance)) return;
  }
}

// Here and in the jump a move on the spot is the delay: like the animation, it runs through a
// pause.
void ChefaoNinja::Throw() {
  nerth.Animation.Set(kNinja, "bomb");
  // The Ninja's place is read when the wind-up is over, so the bomb starts from where it stands
  // then.
  nerth.Move.Position(kBomb, At(kBomb), kWindUpTime,
                      [this] { ThrowBomb(nerth, kBomb, At(kNinja) + kBombOffset); });
}

void ChefaoNinja::Jump() {
  nerth.Animation.Set(kNinja, "jump");
  // Crouching for 1250 and rising for 500 make 1750, while the jump animation lasts 1900, so its
  // last picture still holds when ComeDown takes over.
  MoveNinja({}, kCrouchTime, [this] {
    MoveNinja({0, -kJumpHeight}, kJumpStageTime, [this] { ComeDown(); });
  });
}

void ChefaoNinja::ComeDown() {
  var.moreDamage = true;
  nerth.Animation.Set(kNinja, "afterJump");
  // Shifted left while 400 above the ground, before the move down reads its place: from 450 it
  // lands between 50 and 200.
  nerth.Position.Set(kNinja, {-nerth.Random.Rand(kJumpLength), 0}, kRelative);
  MoveNinja({0, kJumpHeight}, kJumpStageTime,
            [this] { MoveNinja({}, kJumpStageTime, [this] { GoBack(); }); });
}

void ChefaoNinja::GoBack() {
  var.moreDamage = false;
  nerth.Animation.Set(kNinja, "back");
  nerth.Move.Position(kNinja, kDefaultNinjaPosition, kJumpStageTime,
                      [this] { nerth.Animation.Set(kNinja, "afterBack"); });
}

void ChefaoNinja::MoveNinja(Point offset, double time, nerth::Action then) {
  // Reads the place at the moment of the call, which is why each stage is begun from the end of
  // the one before it and not all at once.
  nerth.Move.Position(kNinja, At(kNinja) + offset, time, std::move(then));
}

void ChefaoNinja::CloseAction() {
  BossFight::CloseAction();
  nerth.Object.Hide(kWeapon);
}

void ChefaoNinja::StepBoss() {
  // Turns even while hidden, so the next spell takes up the sweep wherever it is.
  nerth.Rotation.Set(kWeapon, var.gun.Sweep(nerth.Rotation.Get(kWeapon).value()));
  for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
    if (var.spawnedShips[slot] && nerth.Random.Percent(kEnemyShipFireChance)) {
      Shoot(At(kSlots[slot].ship) + kEnemyShipMuzzle, kStraightLeft);
    }
  }
}

void ChefaoNinja::ShipTouches(std::string_view other, ContactPhase phase) {
  if (other == kBomb) DetonateBomb(kBomb);
  if (other != kNinja && !SlotOf(other)) return;
  if (var.moreDamage && phase == ContactPhase::kStart) Explode(nerth, ship);
  // Costs 0.5 to 5 for each report while moreDamage is set, else 0.1 to 1; the gun ships cost the
  // same as the Ninja.
  ScrapeShip(var.moreDamage ? kStompScrape : 1);
}

void ChefaoNinja::ShotHits(std::string_view other) {
  const auto slot = SlotOf(other);
  // Clearing the flag first makes a second hit on the same ship do nothing and leaves the place
  // free for the next Summon.
  if (!slot || !std::exchange(var.spawnedShips[*slot], false)) return;
  Explode(nerth, other);
  nerth.Position.Set(other, kOffStage, kRelative);
}

}  // namespace game

/*
 * Gives the shared fight a boss that walks and picks among gun, claw and bomb. Actions weighs them
 * anew for each choice, from the level's row and from where the Dog stands; the chosen one's begin
 * and step then set the animation, move the Dog or shoot. StepBoss follows in the same frame and
 * brings the gun along, so a shot leaves from where the gun was put the frame before. The claw
 * does not follow the Dog: it stays where the strike placed it.
 */
#include "game/bosses/chefao_dog.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "dogBackgroundWorld3";
constexpr char kDog[] = "dog";
constexpr char kGun[] = "dogWeapon";
constexpr char kClaw[] = "dogAttack";
constexpr char kBomb[] = "dogBomb";

constexpr Point kHome{350, 200};
// From the Dog's centre.
constexpr Point kGunOffset{5, -10};
constexpr Point kClawOffset{-165, -48};
constexpr Point kBombOffset{10, 25};
// From the centre of the level gun.
constexpr Point kMuzzle{-80, 30};

// A walk begins only between these, but may well end beyond them.
constexpr double kWalkLeftFrom = 325;
// From 350 both walks are on offer, from 320 only the one to the right and from 430 only the one
// to the left.
constexpr double kWalkRightUpTo = 425;
constexpr int kWalkWeight = 2;
// Per frame, so a spell of 15 to 60 frames covers 45 to 180; one begun at 325 can end at 145.
constexpr double kWalkStep = 3;

constexpr double kBombSpin = 35;
constexpr nerth::Range kClawDamage{1, 3};

}  // namespace

ChefaoDog::ChefaoDog(const SceneContext& context)
    : BossFight(context, {.word = "Dog",
                          .backdrop = kBackdrop,
                          .body = kDog,
                          .weapon = kGun,
                          .bursts = {{-80, 50}, {80, 50}, {0, 25}, {-50, -45}, {50, -45}}}) {}

void ChefaoDog::Initialize() {
  var = {.level = LevelRow(kDogLevels, global.level)};
  ResetFight(var.level.bossHealth);
}

void ChefaoDog::Loading() {
  Create({.id = kBackdrop, .image = "base4"});
  // Animations count the pictures from 1, with `image` first: dogAtk1 is 2, dogPass1 is 11 and
  // dogAtk2b is 19, which is why 19 stands between 3 and 4 in the attack.
  Create({.id = kDog,
          .image = "dogIdle",
          .frame = {"dogAtk1", "dogAtk2", "dogAtk3", "dogAtk4", "dogAtk5", "dogBomb1", "dogBomb2",
                    "dogBomb3", "dogBomb4", "dogPass1", "dogPass2", "dogPass3", "dogPass4",
                    "dogPass5", "dogPass6", "dogPass7", "dogPass8", "dogAtk2b"},
          .position = kHome,
          .animation = {{"default", Looping({1})},
                        {"attack", Once({2, 3, 19, 19, 19, 4, 5, 6})},
                        {"bomb", Once({7, 8, 9, 10})},
                        {"walkFront", Looping({11, 12, 13, 14})},
                        {"walkBack", Looping({15, 16, 17, 18})}},
          .physics = {{.scale = {0.5, 0.9}, .collider = nerth::kTrigger}}});
  Create({.id = kGun,
          .image = "dogWeaponIdle",
          .frame = {"dogWeaponFire1", "dogWeaponFire2"},
          .position = kHome,
          .animation = {{"default", Looping({1})}, {"fire", Looping({2, 3})}}});
  Create({.id = kClaw,
          .image = "dogAtkExtra0",
          .frame = {"dogAtkExtra1", "dogAtkExtra2"},
          .animation = {{"default", Looping({1})}, {"attack", Once({1, 2, 3, 3, 2}, "hide")}},
          .physics = {{.scale = {1.1, 0.75}, .collider = nerth::kTrigger}}});
  Create(Bomb(kBomb));
  CreateShip();
  CreateInterface();
}

std::vector<BossAction> ChefaoDog::Actions() {
  const double x = At(kDog).x;
  return {
      {.weight = var.level.fireChance,
       .frames = kShortSpell,
       .begin = [this] { nerth.Animation.Set(kGun, "fire"); },
       .step = [this] { Fire(); }},
      {.weight = var.level.attackChance, .frames = {30, 30}, .begin = [this] { Strike(); }},
      {.weight = var.level.bombChance, .begin = [this] { Throw(); }},
      Walk(x >= kWalkLeftFrom, "walkFront", -kWalkStep),
      Walk(x <= kWalkRightUpTo, "walkBack", kWalkStep),
  };
}

BossAction ChefaoDog::Walk(bool hasRoom, const char* animation, double step) {
  // A walk without room stays in the list with weight 0, which the scheduler never draws.
  return {.weight = hasRoom ? kWalkWeight : 0,
          .frames = kShortSpell,
          .begin = [this, animation] { nerth.Animation.Set(kDog, animation); },
          .step =
              [this, step] {
                nerth.Position.Set(kDog, {step, 0}, kRelative);
              }};
}

void ChefaoDog::Fire() {
  if (!var.gun.Trigger(var.level.fireSpeed)) return;
  const double aim = nerth.Rotation.Get(kGun).value();
  // The muzzle is given for a level gun, so it is turned with the gun before it is added to the
  // centre.
  const Point muzzle = At(kGun) + engine::Rotated(kMuzzle, aim);
  nerth.Bullet.Shoot(EnemyShot(muzzle, kStraightLeft + aim, {kGun, kDog}));
  nerth.Sound.Play({.sound = "fireShoot"});
}

void ChefaoDog::Strike() {
  nerth.Animation.Set(kDog, "attack");
  nerth.Position.Set(kClaw, At(kDog) + kClawOffset);
  nerth.Animation.Set(kClaw, "attack");
}

void ChefaoDog::Throw() {
  nerth.Animation.Set(kDog, "bomb");
  ThrowBomb(nerth, kBomb, At(kDog) + kBombOffset);
}

void ChefaoDog::CloseAction() {
  BossFight::CloseAction();
  nerth.Animation.Set(kGun, "default");
}

void ChefaoDog::StepBoss() {
  nerth.Position.Set(kGun, At(kDog) + kGunOffset);
  nerth.Rotation.Set(kGun, var.gun.Sweep(nerth.Rotation.Get(kGun).value()));
  nerth.Rotation.Rotate(kBomb, kBombSpin);
}

void ChefaoDog::ShipTouches(std::string_view other, ContactPhase) {
  // Contacts count in whatever phase they are reported, so staying on the Dog costs 0.1 to 1 each
  // time and staying in the claw 1 to 3.
  if (other == kDog) ScrapeShip();
  if (other == kClaw) HurtShip(kClawDamage);
  if (other == kBomb) DetonateBomb(kBomb);
}

}  // namespace game

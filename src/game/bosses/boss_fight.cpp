/*
 * Runs one fight frame by frame: reports of contacts, touches and tilt change the shared state
 * `fight`, and Loop turns it into deaths, steering, life bars and the boss's turn. Health is only
 * lowered where a hit is reported; Loop finds it spent and starts the explosion once. Either death
 * sets endGame, which stops contacts and, by default, shots while timers clear the wreck and load
 * the result. A boss must reset the state before Start, which writes Baby Mode into it.
 */
#include "game/bosses/boss_fight.h"

#include <utility>

#include "game/bosses/weapons.h"
#include "game/flight.h"
#include "game/routes.h"
#include "game/widgets.h"

namespace game {
namespace {

constexpr double kAnimationDelay = 100;

constexpr char kShipShot[] = "shootByShip";
constexpr int kReloadFrames = 6;

constexpr nerth::Range kShipShotDamage{1, 10};
constexpr nerth::Range kEnemyShotDamage{10, 15};
constexpr nerth::Range kBombDamage{10, 25};
constexpr nerth::Range kScrapeTenths{1, 10};

// How long a wreck stays under its explosions, and how long the scene then lingers.
constexpr double kBossWreckTime = 300;
constexpr double kShipWreckTime = 100;
constexpr double kLingerTime = 500;
// What the boss's death bursts tell the effect of their pace, which it does not heed.
constexpr double kBurstPace = 250;

}  // namespace

nerth::AnimationDefinition Looping(std::vector<int> frames) {
  return {.frames = std::move(frames), .delay = kAnimationDelay, .loop = true};
}

nerth::AnimationDefinition Once(std::vector<int> frames, std::string then) {
  return {.frames = std::move(frames), .delay = kAnimationDelay, .complete = std::move(then)};
}

// The ship's id is built from boss.word before boss is moved from, as `ship` is declared ahead of
// boss_; the bars and the panel come later and read boss_.
BossFight::BossFight(const SceneContext& context, BossProfile boss)
    : Scene(context),
      ship("ship" + boss.word),
      boss_(std::move(boss)),
      bars_(nerth, boss_.word),
      panel_(nerth, boss_.word) {}

// Keeps the id as well, since Cache hands over just the ids gathered here and those of the bars
// and the panel.
void BossFight::Create(const nerth::ObjectDefinition& definition) {
  nerth.Object.New(definition);
  objects_.push_back(definition.id);
}

void BossFight::CreateShip(std::string flag) {
  Create(
      {.id = ship,
       .image = "ship_off",
       .frame = {"ship_running_1", "ship_running_2"},
       .position = {120, 100},
       .animation = {{"default", Looping({2, 3})}},
       .touch = true,
       .physics = {{.scale = {0.7, 0.6}, .flag = std::move(flag), .collider = nerth::kTrigger}}});
}

void BossFight::CreateInterface() {
  bars_.Create();
  panel_.Create();
}

void BossFight::Cache() {
  nerth.Cache(objects_);
  nerth.Cache(bars_.Ids());
  nerth.Cache(panel_.Ids());
}

void BossFight::Start() {
  nerth.Sound.Play(ChallengeMusic());
  PlaceScenery(boss_.backdrop, nerth.Game.GetCenterPosition());
  fight.babyModeActive = IsBabyModeOn(nerth);
  nerth.Gravity.Set(false);
  bars_.ShowExtraLives();
}

// Only the height is stretched: a picture 320 high on a screen 400 high gets the scale {1, 1.25}.
void BossFight::PlaceScenery(std::string_view id, Point position) {
  nerth.Position.Set(id, position);
  nerth.Scale.Set(id, {1, nerth.Game.GetScreen().y / nerth.Object.GetSize(id).value().y});
}

void BossFight::Loop(double) {
  if (fight.health.boss <= 0 && !fight.bossExploded) ExplodeBoss();
  if (fight.health.ship <= 0 && !fight.shipExploded) ExplodeShip();
  Steer();
  UpdateLifeBars();
  if (fight.health.boss > 0) {
    bars_.ShowBoss(fight.health.boss, fight.bossHealth);
    // A caught ship counts as an interruption: the running action closes, and one chosen meanwhile
    // closes before it begins.
    fight.scheduler.Step(*this, nerth.Random, fight.shipCaught);
    StepBoss();
  }
  ++fight.lastShipShoot;
}

void BossFight::CloseAction() { nerth.Animation.Set(boss_.body, "default"); }

void BossFight::Accelerate(Point tilt) { fight.lastGravity = SteeringFromTilt(tilt); }

void BossFight::Steer() {
  if (fight.shipExploded || fight.shipCaught) return;
  const Point step = SteeringStep(fight.lastGravity, kShipVelocity, At(ship),
                                  nerth.Object.GetSize(ship).value(), nerth.Game.GetScreen().limit);
  // The pull is taken out as it is used, so it moves the ship for one frame and has to be set anew
  // for the next.
  const Point pull = std::exchange(fight.pull, std::nullopt).value_or(Point{});
  nerth.Position.Set(ship, step + pull, kRelative);
}

void BossFight::Touch(Point, std::string_view) {
  // lastShipShoot grows by one in each Loop, so six frames must pass between shots, and before the
  // first one too.
  if (!MayShoot() || fight.lastShipShoot < kReloadFrames) return;
  nerth.Sound.Play({.sound = "fireShoot"});
  nerth.Bullet.Shoot({.name = kShipShot,
                      .image = "dogFire",
                      .position = At(ship) + kShipMuzzle,
                      .angle = 90,
                      .time = 500,
                      .ignore = {ship}});
  fight.lastShipShoot = 0;
}

void BossFight::Collider(std::string_view name, std::string_view other, ContactPhase phase) {
  if (fight.endGame || fight.shipCaught) return;
  // Lasting contacts are reported all through a pause, which must not cost the player anything.
  if (phase == ContactPhase::kStay && nerth.Pause.Get()) return;

  if (name == ship && other == kEnemyShot) {
    HurtShip(kEnemyShotDamage);
  } else if (name == ship) {
    ShipTouches(other, phase);
  } else if (name == kShipShot && other == boss_.body) {
    fight.health.boss -= nerth.Random.Rand(kShipShotDamage);
  } else if (name == kShipShot) {
    ShotHits(other);
  }
}

void BossFight::HurtShip(nerth::Range points, double factor) {
  if (!fight.babyModeActive) fight.health.ship -= nerth.Random.Rand(points) * factor;
}

// Tenths of a point: factor 1 costs 0.1 to 1 for each report, factor 3 costs 0.3 to 3.
void BossFight::ScrapeShip(double factor) { HurtShip(kScrapeTenths, factor / 10); }

void BossFight::DetonateBomb(std::string_view id) {
  // Ends the bomb's flight first, or it could carry the bomb away from where it is parked.
  nerth.Move.Cancel(id);
  Explode(nerth, id);
  nerth.Position.Set(id, kParkPos);
  HurtShip(kBombDamage);
}

void BossFight::UpdateLifeBars() {
  if (fight.health.ship == fight.lastHealth) return;
  fight.lastHealth = fight.health.ship;
  bars_.ShowShip(fight.health.ship);
  nerth.System.Vibrate();
}

void BossFight::ExplodeBoss() {
  fight.bossExploded = true;
  // Loop leaves the boss's bar alone once its health is spent, so the empty bar is drawn here.
  bars_.ShowBoss(0, fight.bossHealth);
  nerth.Animation.Set(boss_.body, "default");
  nerth.Animation.Set(boss_.weapon, "default");
  for (const Point burst : boss_.bursts) {
    nerth.Effect.Create("explosion", At(boss_.body) + burst, kBurstPace);
  }
  nerth.Sound.Play({.sound = "bigExplosion"});
  EndAfter(kBossWreckTime, {boss_.body, boss_.weapon}, true);
}

void BossFight::ExplodeShip() {
  fight.shipExploded = true;
  Explode(nerth, ship);
  EndAfter(kShipWreckTime, {ship}, false);
}

void BossFight::EndAfter(double time, nerth::Ids wreckage, bool win) {
  fight.endGame = true;
  // The boss's wreck goes after 300 and the result comes at 800; for the ship it is 100 and 600.
  nerth.Wait.Time(time, [this, wreckage = std::move(wreckage), win] {
    for (const std::string& id : wreckage) {
      // A chain of moves that is under way could bring the wreck back.
      nerth.Move.Cancel(id);
      nerth.Position.Set(id, kParkPos);
    }
    nerth.Wait.Time(kLingerTime, [this, win] { nerth.Scene.Load(ToResult(win)); });
  });
}

}  // namespace game

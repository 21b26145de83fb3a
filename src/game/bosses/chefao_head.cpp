/*
 * Runs a boss that bobs up and down by an endless chain of moves, which the laser halts and the
 * closing fade sets going again. Its actions light the laser, launch obstacles from the pool or do
 * nothing, while a gun ship above fires by chance. A black hole adds to blackHoleTime with its
 * contacts and leaves a pull for the ship's next move. Past the limit it sets shipCaught, and from
 * then on Loop draws the ship in frame by frame until the lost result loads.
 */
#include "game/bosses/chefao_head.h"

#include "game/bosses/weapons.h"
#include "game/routes.h"

namespace game {
namespace {

constexpr char kBackdrop[] = "headBackgroundWorld3";
constexpr char kHead[] = "head";
constexpr char kLaser[] = "headLaser";
constexpr char kGunShip[] = "shipHeadEnemy";

// From the head's centre.
constexpr Point kLaserOffset{-298, -38};
constexpr Point kMouth{-25, 50};
constexpr Point kGunShipOffset{0, -110};
// Wide screens have room for the head further right.
constexpr Point kAndroidShift{30, 0};
constexpr Point kGunShipMuzzle{-50, -10};
constexpr double kGunShipWreckTime = 100;
constexpr nerth::Range kGunShipAbsence{500, 2000};

constexpr double kAnimDistance = 35;
constexpr double kAnimTime = 2000;

constexpr double kUp = -1;
constexpr double kLaserJitter = 3;
constexpr double kLaserFadeTime = 250;
constexpr double kLaserScrape = 3;
constexpr nerth::Range kObstacleDamage{5, 10};

// Added for each report: forty bring the time to 60, which is not yet above the limit, and the
// 41st, at 61.5, catches the ship.
constexpr double kBlackHoleTimeStep = 1.5;
constexpr double kSwallowAbove = 60;
constexpr PullStage kPullStages[] = {{55, 0.7},    {50, 0.5},       {45, 0.3},      {40, 0.2},
                                     {30, 0.1},    {25, 0.0805255}, {20, 0.073205}, {15, 0.06655},
                                     {10, 0.0605}, {5, 0.055}};

// The jaw opens, and stays open for three and a half seconds.
nerth::AnimationDefinition SummonAnimation() {
  std::vector<int> frames{1, 2};
  frames.insert(frames.end(), 35, 3);
  return Once(std::move(frames), {});
}

}  // namespace

ChefaoHead::ChefaoHead(const SceneContext& context)
    : BossFight(context, {.word = "Head",
                          .backdrop = kBackdrop,
                          .body = kHead,
                          .weapon = kLaser,
                          .bursts = {{0, -75}, {-50, 0}, {50, 0}, {60, 75}, {85, 125}}}) {}

void ChefaoHead::Initialize() {
  var = {.level = LevelRow(kHeadLevels, global.level)};
  obstacles_.Reset();
  ResetFight(var.level.bossHealth);
}

void ChefaoHead::Loading() {
  Create({.id = kBackdrop, .image = "space4"});
  Create({.id = "headEstacao1", .image = "estacao1"});
  Create({.id = "headEstacao2", .image = "estacao2"});
  for (const nerth::ObjectDefinition& obstacle : ObstaclePool::Definitions()) Create(obstacle);
  CreateShip(kPlayerFlag);
  Create({.id = kHead,
          .image = "headAttack1",
          .frame = {"headAttack2", "headAttack3"},
          .position = {385, 160},
          .animation = {{"default", Looping({1})}, {"summon", SummonAnimation()}},
          .physics = {{.scale = {1, 0.7}, .flag = kObstacleFlag, .collider = nerth::kTrigger}}});
  Create({.id = kLaser,
          .image = "headLaser",
          .physics = {{.flag = kObstacleFlag, .collider = nerth::kTrigger}}});
  Create(EnemyShip(kGunShip));
  CreateInterface();
}

void ChefaoHead::Start() {
  BossFight::Start();
  PlaceScenery("headEstacao1", {-179, 160});
  PlaceScenery("headEstacao2", {370.5, 160});
  if (nerth.Info.GetPlatform() == "Android") nerth.Position.Set(kHead, kAndroidShift, kRelative);

  // Read after the shift for Android and before the first move, so the gun ship keeps its height
  // while the head bobs: {385, 50}, or {415, 50} with the shift.
  var.enemyShipPos = At(kHead) + kGunShipOffset;
  nerth.Position.Set(kGunShip, var.enemyShipPos);
  // Lifts the head from 160 to 132.5; each Bob then takes it 35 down to 167.5 or back up.
  nerth.Move.Position(kHead, At(kHead) - Point{0, 27.5}, 1000, [this] { Bob(kAnimDistance); });
}

void ChefaoHead::Bob(double distance) {
  nerth.Move.Position(kHead, At(kHead) + Point{0, distance}, kAnimTime,
                      [this, distance] { Bob(-distance); });
}

void ChefaoHead::Loop(double milliseconds) {
  if (fight.shipCaught) SwallowShip();
  BossFight::Loop(milliseconds);
  obstacles_.Spin();
}

std::vector<BossAction> ChefaoHead::Actions() {
  return {
      {.weight = var.level.attackChance, .begin = [this] { LightLaser(); }},
      {.weight = var.level.summonChance,
       .frames = {20, 150},
       .begin = [this] { BeginSummon(); },
       .step = [this] { Summon(); }},
      {.weight = var.level.idleChance},
  };
}

void ChefaoHead::LightLaser() {
  // A fade left over from the last close would dim the laser again and park it.
  nerth.Transition.Cancel(kLaser, "alpha");
  nerth.Alpha.Set(kLaser, 1);
  nerth.Position.Set(kLaser, At(kHead) + kLaserOffset);
  var.eyeDir = kUp;
  nerth.Move.Stop(kHead);
}

void ChefaoHead::BeginSummon() {
  nerth.Animation.Set(kHead, "summon");
  var.log = 15;  // The first obstacle leaves at once.
}

void ChefaoHead::Summon() {
  // With 10 frames to an obstacle, log is 2 in the frame after a launch and passes 10 in the
  // tenth.
  if (var.log > double{kFramesPerSecond} / var.level.summonCount) {
    obstacles_.Launch(At(kHead) + kMouth);
    var.log = 1;
  }
  ++var.log;
}

void ChefaoHead::CloseAction() {
  BossFight::CloseAction();
  // Runs after every action, whether the laser was lit or not. The head waits for the end of the
  // fade, so the beam does not hang beside a moving head.
  nerth.Transition.Alpha(kLaser, 0, kLaserFadeTime, [this] {
    nerth.Position.Set(kLaser, kParkPos);
    nerth.Move.Play(kHead);
  });
}

void ChefaoHead::StepBoss() {
  nerth.Position.Set(kLaser, {0, var.eyeDir * kLaserJitter}, kRelative);
  var.eyeDir = -var.eyeDir;
  if (var.enemyShipCanShoot && nerth.Random.Percent(kEnemyShipFireChance)) {
    nerth.Bullet.Shoot(EnemyShot(At(kGunShip) + kGunShipMuzzle, kStraightLeft, {kHead, kGunShip}));
  }
}

void ChefaoHead::ShipTouches(std::string_view other, ContactPhase phase) {
  if (other == kHead || other == kGunShip) {
    ScrapeShip();
  } else if (other == kLaser) {
    ScrapeShip(kLaserScrape);
  } else if (obstacles_.IsBlackHole(other)) {
    PullShip(other, phase);
  } else if (obstacles_.IsSolid(other) && phase == ContactPhase::kStart) {
    obstacles_.Release(other);
    obstacles_.Shatter(other);
    HurtShip(kObstacleDamage);
  }
}

void ChefaoHead::ShotHits(std::string_view other) {
  if (other == kGunShip) DriveOffGunShip();
  if (obstacles_.IsSolid(other)) obstacles_.Shatter(other);
}

void ChefaoHead::DriveOffGunShip() {
  nerth.Move.Cancel(kGunShip);
  Explode(nerth, kGunShip);
  // The place of the hit is kept from now; 100 later the ship goes off stage from there, stays
  // away for 500 to 2000 and flies back to its post, free to fire as soon as it sets out.
  nerth.Wait.Time(kGunShipWreckTime, [this, hit = At(kGunShip)] {
    nerth.Position.Set(kGunShip, hit + kOffStage);
    var.enemyShipCanShoot = false;
    nerth.Wait.Time(nerth.Random.Rand(kGunShipAbsence), [this] {
      nerth.Move.Position(kGunShip, var.enemyShipPos, kEnemyShipFlightTime);
      var.enemyShipCanShoot = true;
    });
  });
}

void ChefaoHead::PullShip(std::string_view hole, ContactPhase phase) {
  // Comes before the test of the hole's place, so that leaving a hole resets the time even past
  // the left edge.
  if (phase == ContactPhase::kFinish) var.blackHoleTime = 0;
  if (At(hole).x < 0) return;

  var.blackHoleTime += kBlackHoleTimeStep;
  var.lastCollide = hole;
  if (var.blackHoleTime > kSwallowAbove) fight.shipCaught = true;
  // With two holes both add to the time, but the first one's pull stands until Steer uses it.
  if (fight.pull) return;
  fight.pull = BlackHolePull(At(ship), At(hole), PullFactor(kPullStages, var.blackHoleTime));
}

void ChefaoHead::SwallowShip() {
  fight.endGame = true;
  // Done once, so that the hole stays put while the ship is drawn in.
  if (!var.swallow.HasBegun()) nerth.Move.Cancel(var.lastCollide);
  if (var.swallow.Step()) nerth.Scene.Load(ToResult(false));
  var.swallow.Apply(nerth, ship, At(var.lastCollide));
}

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bosses/action_scheduler.h"
#include "game/bosses/health_bars.h"
#include "game/pause_panel.h"
#include "game/scene.h"

namespace game {

// What the fight has to know of its boss.
struct BossProfile {
  std::string word;  // Ends the ids of the ship, the bars and the pause panel.
  std::string backdrop;
  std::string body;
  std::string weapon;         // Leaves the screen with the body.
  std::vector<Point> bursts;  // The explosions of its death, from the body's centre.
};

// The animations of a fight all run at one pace. `then` is "hide" or the animation that follows.
nerth::AnimationDefinition Looping(std::vector<int> frames);
nerth::AnimationDefinition Once(std::vector<int> frames, std::string then = "default");

// What the three boss scenes share: the ship, health, the boss's turns, the deaths and the pause.
// A boss adds its objects, its actions and what touching them does.
class BossFight : public Scene, private ActionScheduler::Performer {
 public:
  void Cache() override;
  void Start() override;
  void Loop(double) override;
  void Touch(Point, std::string_view) override;
  void Button(std::string_view id, bool) override { panel_.HandleButton(id); }
  void Pause(PauseState state) override { panel_.Show(state); }
  void Accelerate(Point tilt) override;
  void Collider(std::string_view name, std::string_view other, ContactPhase phase) override;

 protected:
  BossFight(const SceneContext& context, BossProfile boss);

  // For `Loading`, in the order of drawing. What is made here gets its pictures on entry.
  void Create(const nerth::ObjectDefinition& definition);
  void CreateShip(std::string flag = {});
  void CreateInterface();
  // For `Initialize`.
  void ResetFight(double bossHealth) { fight = {.bossHealth = bossHealth}; }
  // For `Start`. Stretches the picture to the height of the screen, which is greater on a tablet.
  void PlaceScenery(std::string_view id, Point position);

  // Each frame while the boss lives, after its action.
  virtual void StepBoss() = 0;
  void CloseAction() override;
  // Enemy shots, and the player's shots that hit the boss, are dealt with already.
  virtual void ShipTouches(std::string_view other, ContactPhase phase) = 0;
  virtual void ShotHits(std::string_view /*other*/) {}
  virtual bool MayShoot() const { return !fight.endGame; }

  Point At(std::string_view id) const { return nerth.Position.Get(id).value(); }
  // Baby Mode spares the ship.
  void HurtShip(nerth::Range points, double factor = 1);
  // The small loss for each report of a lasting contact.
  void ScrapeShip(double factor = 1);
  void DetonateBomb(std::string_view id);

  static constexpr double kShipHealth = 300;

  struct State {
    double bossHealth = 1;
    struct {
      double ship = kShipHealth;
      double boss;
    } health{.boss = bossHealth};
    double lastHealth = kShipHealth;  // What the ship's bars show.
    bool babyModeActive = false;
    Point lastGravity;
    int lastShipShoot = 0;  // Frames since the ship's last shot.
    ActionScheduler scheduler;
    std::optional<Point> pull;  // Added to the ship's next move.
    bool shipCaught = false;    // It neither steers nor collides, and the boss leaves it alone.
    bool endGame = false;
    bool shipExploded = false;
    bool bossExploded = false;
  } fight;

  const std::string ship;

 private:
  void Steer();
  void UpdateLifeBars();
  void ExplodeBoss();
  void ExplodeShip();
  void EndAfter(double time, nerth::Ids wreckage, bool win);

  const BossProfile boss_;
  HealthBars bars_;
  PausePanel panel_;
  nerth::Ids objects_;
};

}  // namespace game

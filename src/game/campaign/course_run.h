#pragma once

#include <string_view>

#include "engine/whole_numbers.h"
#include "game/campaign/end_run.h"
#include "game/campaign/helm.h"
#include "game/campaign/hull.h"
#include "game/campaign/shield.h"
#include "game/campaign/track.h"
#include "game/campaign/turbo.h"
#include "game/scene.h"

namespace game::campaign {

// One attempt at a course, from its start to the hand-over. Its waits and moves point into it, so
// only an entry into the scene, which drops those, may replace it.
class CourseRun {
 public:
  explicit CourseRun(const SceneContext& context)
      : nerth_(context.nerth), global_(context.global), hull_(context, shield_) {}

  void Start(CourseKey key);
  void Step();
  void Tilt(Point tilt) { helm_.Tilt(tilt); }
  void Tap(std::string_view id);
  // The ship touches `other`.
  void Meet(std::string_view other, ContactPhase phase);
  void Resume();
  // A course that is not won costs no lives. A script may have given any number of either.
  void GiveLivesBack() {
    global_.shipLifes =
        engine::SaturatedSum(global_.shipLifes, std::exchange(global_.shipLooseLifes, 0));
  }

 private:
  // True once the ship is lost.
  bool StepShip();
  void StepEndRun();
  void CollectCoin(std::string_view id, ContactPhase phase);
  void GameplayLoad(bool win);

  nerth::NerthAPI& nerth_;
  Global& global_;
  Track track_{nerth_};
  Turbo turbo_{nerth_};
  Shield shield_{nerth_};
  Helm helm_{nerth_, shield_};
  Hull hull_;
  EndRun endRun_{nerth_, [this] { GameplayLoad(true); }};
  struct {
    int pickupCoins = 0;
    bool alreadyLoad = false;
  } var;
};

}  // namespace game::campaign

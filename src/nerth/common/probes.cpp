#include "nerth/common/probes.h"

namespace nerth {
namespace {

using enum Callback;

constexpr Point kNowhere{-1, -1};

}  // namespace

Probes PhysicsSceneProbes() {
  return {
      {kLoop, [](PhysicsScene& scene) { scene.Loop(0); }},
      {kAccelerate, [](BasicScene& scene) { scene.Accelerate(Point{}); }},
      {kShake, &BasicScene::Shake},
      {kCollider, [](PhysicsScene& scene) { scene.Collider("", "", ContactPhase::kNone); }},
      {kTouch, [](BasicScene& scene) { scene.Touch(kNowhere, ""); }},
      {kButton, [](BasicScene& scene) { scene.Button("", false); }},
  };
}

Probes MovementSceneProbes() {
  Probes probes = PhysicsSceneProbes();
  probes.push_back(
      {kMovement, [](MovementScene& scene) { scene.Movement(kNowhere, MovementPhase::kNone); }});
  return probes;
}

}  // namespace nerth

/*
 * Finds out which callbacks a scene has by calling each one with dummy arguments and seeing
 * whether it returns. The two lists supply the calls, TryAll makes them in order, and Runs later
 * answers from the marks that Try has left. A probe runs the scene's real code, so whatever that
 * code does before it returns or throws has happened.
 */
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

// A scene for which no probe has returned has no entry, and gives false.
bool ProbeRecord::Runs(std::string_view scene, Callback callback) const {
  const std::set<Callback>* running = Find(running_, scene);
  return running && running->contains(callback);
}

bool ProbeRecord::Try(const std::string& scene, const Probe& probe) {
  SceneRecord* record = scenes_.Find(scene);
  if (!record) return false;
  try {
    probe.invoke(*record->event);
  } catch (...) {
    // Whatever it throws, a callback that fails its probe is absent.
    return false;
  }
  // Reached only when the call has returned, so a throwing callback leaves no mark.
  running_[scene].insert(probe.callback);
  return true;
}

void ProbeRecord::TryAll(const std::string& scene, const Probes& probes) {
  for (const auto& probe : probes) Try(scene, probe);
}

}  // namespace nerth

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/invocation.h"
#include "nerth/common/scenes.h"

namespace nerth {

// A callback's call with dummy arguments, by which start-up learns whether a scene has it.
struct Probe {
  Callback callback;
  Invocation invoke;
};

// In the order in which they are made.
using Probes = std::vector<Probe>;

Probes PhysicsSceneProbes();
Probes MovementSceneProbes();

// The callbacks whose probe returned. The listeners call no others.
class ProbeRecord final : public CallbackRecord {
 public:
  explicit ProbeRecord(Scenes& scenes) : scenes_(scenes) {}

  bool Runs(std::string_view scene, Callback callback) const override;

  // Makes the probe, and marks its callback as running if the call returns.
  bool Try(const std::string& scene, const Probe& probe);
  void TryAll(const std::string& scene, const Probes& probes);

 private:
  Scenes& scenes_;
  IdMap<std::set<Callback>> running_;  // By scene.
};

}  // namespace nerth

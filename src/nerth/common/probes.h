#pragma once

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

}  // namespace nerth

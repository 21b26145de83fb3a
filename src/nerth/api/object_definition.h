#pragma once

#include <optional>
#include <string>

#include "nerth/common/animations.h"
#include "nerth/common/bodies.h"
#include "nerth/common/types.h"

namespace nerth {

// Allows creation outside `Loading`.
inline constexpr char kBypass[] = "__BYPASS";

struct ObjectDefinition {
  std::string id;
  std::string image;
  Ids frame;   // The images of frames 2, 3 and so on.
  Ids frames;  // The same, where `frame` is empty.
  Point position = kHidePos;
  AnimationDefinitions animation;
  Fields info;
  bool touch = false;
  std::optional<PhysicsDefinition> physics;
  // These three last only until the scene is first entered.
  Flip flip = Flip::kNone;
  double rotate = 0;
  std::optional<double> alpha;
  bool top = false;  // Starts at the hide position, whatever `position` says.

  // Set by the framework itself.
  std::string scene;
  bool isEffect = false;
  std::string bypass;
};

}  // namespace nerth

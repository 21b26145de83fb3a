#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/core.h"

namespace nerth {

// The `collider` that makes a body a sensor.
inline constexpr char kTrigger[] = "trigger";
inline constexpr int kBulletGroup = -1;

struct PhysicsDefinition {
  Size scale{1, 1};  // Of the object's size.
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
  std::vector<Point> shape;
  bool radius = false;  // A circle in place of the box.
  std::string flag;     // Bodies of one flag never meet.
  std::string collider;
  bool gravity = true;  // Without it the body is kinematic.
  bool isStatic = false;
};

// Gives objects their bodies, and keeps the objects of dynamic bodies where the world puts them.
class Bodies {
 public:
  explicit Bodies(Core& core) : core_(core) {}

  // The body stays inactive until its scene is entered.
  void Attach(ObjectRecord& object, const PhysicsDefinition& definition);
  // The body is just as the parameters say. `scale` is its size against the object's.
  void Attach(ObjectRecord& object, const engine::BodyDefinition& parameters, Size scale);
  // Scales the object, and replaces its body, if it has one, by an active one that fits. A scale
  // that the world cannot make a body of is logged, and leaves the object as it was.
  void Scale(ObjectRecord& object, Size scale);
  // Call before the object is destroyed.
  void Forget(std::string_view id);

  // What leaving and entering its scene do to an object's body, if it has one.
  static void Rest(ObjectRecord& object);
  static void Wake(ObjectRecord& object);

  void SyncCurrentScene();

  const IdMap<Ids>& WithGravity() const { return withGravity_; }

 private:
  int GroupOf(const std::string& flag);
  // Null, with the line in the log under the operation's name, if the world refuses the body.
  std::unique_ptr<engine::Body> NewBody(std::string_view operation, const ObjectRecord& object,
                                        const engine::BodyDefinition& parameters);

  Core& core_;
  IdMap<int> groups_;
  IdMap<Ids> withGravity_;
};

}  // namespace nerth

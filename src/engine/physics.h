#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/signal.h"

namespace engine {

enum class BodyKind { kStatic, kKinematic, kDynamic };

struct BodyDefinition {
  std::string name;
  BodyKind kind = BodyKind::kDynamic;
  Vec2 position;
  double rotation = 0;
  Vec2 size;                     // A box, unless a radius or an outline is given.
  std::optional<double> radius;  // Goes before the outline.
  std::vector<Vec2> outline;
  double density = 1;
  double friction = 0.3;
  double bounce = 0.2;
  int group = 0;  // Bodies of one negative group never meet.
  bool sensor = false;
  bool active = true;
  // A projectile is moved by its owner alone, so gravity spares it, and its contacts end
  // unreported when it is destroyed.
  bool projectile = false;
};

// Whoever holds the pointer owns the body. Destroying it, deactivating it or changing its kind
// reports the end of its contacts before the call returns.
class Body {
 public:
  ~Body();

  std::uint64_t Serial() const;  // Never used twice in one world.
  // Exactly what was last set, until the world itself moves or turns the body.
  Vec2 Position() const;
  double Rotation() const;
  void SetPosition(Vec2 position);
  void SetRotation(double degrees);
  BodyKind Kind() const;
  void SetKind(BodyKind kind);
  bool IsActive() const;
  void SetActive(bool active);
};

// Holds copies, so it stays good when the bodies are gone.
struct Contact {
  struct Side {
    std::string name;
    std::uint64_t serial;
    bool projectile;
  };

  bool began;
  Side first;
  Side second;
};

enum class PhysicsDrawMode { kNormal, kHybrid };

// The world is stepped once a frame, after the frame's listeners. It is never locked while a
// contact listener runs, so a listener may do anything to any body.
class Physics {
 public:
  std::unique_ptr<Body> NewBody(const BodyDefinition& definition);
  std::size_t BodyCount() const;

  // The world stands still until it is first started.
  void Start();
  void Pause();
  // In metres a second squared, at 30 pixels to the metre.
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  PhysicsDrawMode drawMode = PhysicsDrawMode::kNormal;
  Signal<const Contact&> onContact;
};

}  // namespace engine

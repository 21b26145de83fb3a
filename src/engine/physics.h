#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/signal.h"

class b2Body;
class b2World;

namespace engine {

class Physics;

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
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  std::uint64_t Serial() const { return serial_; }  // Never used twice in one world.
  // Whether a body can stand there, or be turned so far: the world holds single precision.
  static bool CanStandAt(Vec2 position);
  static bool CanTurnTo(double degrees);

  // Exactly what was last set, until the world itself moves or turns the body.
  Vec2 Position() const;
  double Rotation() const;
  // Each throws an invalid_argument, and leaves the body as it was, for what it cannot take.
  void SetPosition(Vec2 position);
  void SetRotation(double degrees);
  BodyKind Kind() const;
  void SetKind(BodyKind kind);
  bool IsActive() const;
  void SetActive(bool active);

 private:
  friend class Physics;

  Body(Physics& physics, const BodyDefinition& definition, std::uint64_t serial);

  Physics& physics_;
  std::string name_;
  std::uint64_t serial_;
  bool projectile_;
  // What was last set, which the world holds only in single precision.
  Vec2 position_;
  double rotation_;
  b2Body* body_;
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

// A body as the debug drawing shows it.
struct BodyOutline {
  BodyKind kind;
  std::vector<Vec2> corners;
};

// The world is stepped once a frame, after the frame's listeners. It is never locked while a
// contact listener runs, so a listener may do anything to any body.
class Physics {
 public:
  explicit Physics(Console& console);
  ~Physics();

  // Throws an invalid_argument for what Box2D would abort on: a number that is not finite in
  // single precision, an outline whose hull does not have three to eight corners round some area,
  // a shape of any density or kind that reaches more than 3e7 pixels from the body's place along
  // either axis, or one so far off its place that its inertia rounds to nothing. Also for what it
  // would take and get wrong: a negative density, one that makes the body lighter than 1e-15 kg or
  // heavier than 1e10 kg at 30 pixels to the metre (a density of 0 makes a kilogram that never
  // turns), a friction that is negative or too large, or a bounce above 10.
  std::unique_ptr<Body> NewBody(const BodyDefinition& definition);
  std::size_t BodyCount() const;
  // Of the active bodies.
  std::vector<BodyOutline> Outlines() const;

  // The world stands still until it is first started.
  void Start() { running_ = true; }
  void Pause() { running_ = false; }
  // In metres a second squared, at 30 pixels to the metre.
  Vec2 Gravity() const;
  // A pull too strong for the world to solve with, above 1e4 either way, leaves the gravity as it
  // was.
  void SetGravity(Vec2 gravity);

  PhysicsDrawMode drawMode = PhysicsDrawMode::kNormal;
  Signal<const Contact&> onContact;

 private:
  friend class Body;
  friend class Engine;
  class Collector;

  void Step(double seconds);
  void DeliverContacts();

  std::unique_ptr<Collector> collector_;
  std::unique_ptr<b2World> world_;
  std::deque<Contact> undelivered_;
  std::uint64_t lastSerial_ = 0;
  bool running_ = false;
};

}  // namespace engine

#include "engine/physics.h"

#include <box2d/box2d.h>

#include <cmath>
#include <utility>

#include "engine/physics_units.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kEarthGravity = 9.8F;
constexpr int kCircleCorners = 24;

std::vector<Vec2> CornersOf(const b2Body& body) {
  const b2Shape& shape = *body.GetFixtureList()->GetShape();
  std::vector<Vec2> corners;
  if (shape.GetType() == b2Shape::e_circle) {
    for (int i = 0; i < kCircleCorners; ++i) {
      const Vec2 spoke = Direction(360.0 * i / kCircleCorners) * (shape.m_radius * kPixelsPerMetre);
      corners.push_back(ToPixels(body.GetPosition()) + spoke);
    }
  } else {
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (int i = 0; i < polygon.m_count; ++i) {
      corners.push_back(ToPixels(body.GetWorldPoint(polygon.m_vertices[i])));
    }
  }
  return corners;
}

}  // namespace

// Box2D reports contacts while the world is locked, so they wait in a queue.
class Physics::Collector : public b2ContactListener {
 public:
  explicit Collector(Physics& physics) : physics_(physics) {}

  void BeginContact(b2Contact* contact) override { Add(true, *contact); }
  void EndContact(b2Contact* contact) override { Add(false, *contact); }

 private:
  static Contact::Side SideOf(b2Fixture& fixture) {
    const Body& body = OwnerOf(*fixture.GetBody());
    return {body.name_, body.serial_, body.projectile_};
  }

  void Add(bool began, b2Contact& contact) {
    physics_.undelivered_.push_back(
        {began, SideOf(*contact.GetFixtureA()), SideOf(*contact.GetFixtureB())});
  }

  Physics& physics_;
};

Physics::Physics(Console& console)
    : onContact(console),
      collector_(std::make_unique<Collector>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, kEarthGravity))) {
  world_->SetContactListener(collector_.get());
  // A sleeping body does not notice another that is placed on it.
  world_->SetAllowSleeping(false);
}

Physics::~Physics() = default;

std::unique_ptr<Body> Physics::NewBody(const BodyDefinition& definition) {
  return std::unique_ptr<Body>(new Body(*this, definition, ++lastSerial_));
}

std::size_t Physics::BodyCount() const { return static_cast<std::size_t>(world_->GetBodyCount()); }

std::vector<BodyOutline> Physics::Outlines() const {
  std::vector<BodyOutline> outlines;
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
    if (body->IsEnabled()) outlines.push_back({OwnerOf(*body).Kind(), CornersOf(*body)});
  }
  return outlines;
}

Vec2 Physics::Gravity() const { return {world_->GetGravity().x, world_->GetGravity().y}; }

void Physics::SetGravity(Vec2 gravity) {
  // Far stronger pulls leave a pile of bodies at the ends of what the world takes nowhere.
  constexpr double kStrongestPull = 1e4;
  if (!(std::abs(gravity.x) <= kStrongestPull && std::abs(gravity.y) <= kStrongestPull)) return;
  world_->SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

void Physics::Step(double seconds) {
  if (!running_) return;
  world_->Step(static_cast<float>(seconds), kVelocityIterations, kPositionIterations);
  DeliverContacts();
}

// A listener may come back in here. The one queue keeps every end after its beginning.
void Physics::DeliverContacts() {
  while (!undelivered_.empty()) {
    const Contact contact = std::move(undelivered_.front());
    undelivered_.pop_front();
    onContact.Emit(contact);
  }
}

}  // namespace engine

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/physics.h"
#include "engine/physics_units.h"

namespace engine {
namespace {

// In pixels. Box2D aborts on a shape without area.
constexpr double kSmallestExtent = 0.5;

// In the order of BodyKind.
constexpr std::array kBodyTypes{b2_staticBody, b2_kinematicBody, b2_dynamicBody};

b2BodyType TypeOf(BodyKind kind) { return kBodyTypes[static_cast<std::size_t>(kind)]; }

float ToAngle(double degrees) { return static_cast<float>(Radians(degrees)); }

float Extent(double pixels) { return ToMetres(std::max(kSmallestExtent, std::abs(pixels))); }

std::invalid_argument Refusal(const BodyDefinition& definition, std::string_view why) {
  return std::invalid_argument(fmt::format("the body of '{}' {}", definition.name, why));
}

std::invalid_argument TooLarge(const BodyDefinition& definition) {
  return Refusal(definition, "is too large for the world to work out its area");
}

// Box2D holds single precision, and aborts on a number that is not finite there.
void CheckFits(const BodyDefinition& definition, std::string_view what,
               std::initializer_list<double> values) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  for (const double value : values) {
    if (!(std::abs(value) <= kLargest)) {
      throw Refusal(definition, fmt::format("has a {} that the world cannot hold", what));
    }
  }
}

void CheckNumbers(const BodyDefinition& definition) {
  const auto metres = [](double pixels) { return pixels / kPixelsPerMetre; };
  CheckFits(definition, "position", {metres(definition.position.x), metres(definition.position.y)});
  CheckFits(definition, "rotation", {Radians(definition.rotation)});
  // A round body keeps its radius, and an outline its corners, whatever its size.
  if (definition.radius) {
    CheckFits(definition, "radius", {metres(*definition.radius)});
  } else if (definition.outline.empty()) {
    CheckFits(definition, "size", {metres(definition.size.x), metres(definition.size.y)});
  }
  for (const Vec2 corner : definition.outline) {
    CheckFits(definition, "corner", {metres(corner.x), metres(corner.y)});
  }
  CheckFits(definition, "density", {definition.density});
  CheckFits(definition, "friction", {definition.friction});
  CheckFits(definition, "bounce", {definition.bounce});
  if (definition.density < 0) throw Refusal(definition, "has a negative density");
}

// In square metres, of corners in their order.
float Area(const std::vector<b2Vec2>& corners) {
  float twice = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    twice += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
  }
  return std::abs(twice) / 2;
}

// Box2D merges corners as near as this, in metres, and aborts if fewer than three are left.
constexpr float kWeldDistance = 0.5F * b2_linearSlop;

std::vector<b2Vec2> WeldedCorners(const std::vector<Vec2>& outline) {
  std::vector<b2Vec2> corners;
  for (const Vec2 corner : outline) {
    const b2Vec2 at = ToMetres(corner);
    const auto near = [at](b2Vec2 kept) {
      return b2DistanceSquared(at, kept) < kWeldDistance * kWeldDistance;
    };
    if (std::ranges::none_of(corners, near)) corners.push_back(at);
  }
  return corners;
}

// The hull that b2PolygonShape::Set wraps round welded corners, worked out in the same steps and
// the same single precision, so that it fails here where Set would abort. Empty if it fails.
std::vector<b2Vec2> HullOf(const std::vector<b2Vec2>& corners) {
  const auto count = static_cast<int>(corners.size());
  if (count < 3) return {};
  int rightmost = 0;
  for (int i = 1; i < count; ++i) {
    const float x = corners[i].x;
    if (x > corners[rightmost].x ||
        (x == corners[rightmost].x && corners[i].y < corners[rightmost].y)) {
      rightmost = i;
    }
  }
  std::vector<b2Vec2> hull;
  for (int at = rightmost;;) {
    // Rounding can keep the wrap from closing: Box2D asserts 'm < 8'.
    if (hull.size() == b2_maxPolygonVertices) return {};
    hull.push_back(corners[at]);
    int next = 0;
    for (int j = 1; j < count; ++j) {
      if (next == at) {
        next = j;
        continue;
      }
      const b2Vec2 r = corners[next] - corners[at];
      const b2Vec2 v = corners[j] - corners[at];
      const float turn = b2Cross(r, v);
      if (turn < 0 || (turn == 0 && v.LengthSquared() > r.LengthSquared())) next = j;
    }
    at = next;
    if (at == rightmost) break;
  }
  return hull;
}

// Whether Box2D can take the convex polygon: its edges have length and its area is above what
// its centroid asserts, as Box2D sums it.
bool HasArea(const b2Vec2* corners, int count) {
  if (count < 3) return false;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 edge = corners[i + 1 < count ? i + 1 : 0] - corners[i];
    if (!(edge.LengthSquared() > b2_epsilon * b2_epsilon)) return false;
  }
  const b2Vec2 origin = corners[0];
  float area = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 from = corners[i] - origin;
    const b2Vec2 to = (i + 1 < count ? corners[i + 1] : corners[0]) - origin;
    area += 0.5F * b2Cross(from, to);
  }
  return area > b2_epsilon && std::isfinite(area);
}

std::unique_ptr<b2Shape> MakeShape(const BodyDefinition& definition) {
  if (definition.radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = Extent(*definition.radius);
    return circle;
  }
  auto polygon = std::make_unique<b2PolygonShape>();
  if (definition.outline.empty()) {
    polygon->SetAsBox(Extent(definition.size.x / 2), Extent(definition.size.y / 2));
    if (!HasArea(polygon->m_vertices, polygon->m_count)) throw TooLarge(definition);
    return polygon;
  }
  constexpr auto kSmallestArea = static_cast<float>(1 / (kPixelsPerMetre * kPixelsPerMetre));
  const std::vector<b2Vec2> corners = WeldedCorners(definition.outline);
  if (!std::isfinite(Area(corners))) throw TooLarge(definition);
  const std::vector<b2Vec2> hull = HullOf(corners);
  if (definition.outline.size() > b2_maxPolygonVertices || corners.size() < 3 ||
      Area(corners) < kSmallestArea || !HasArea(hull.data(), static_cast<int>(hull.size()))) {
    throw std::invalid_argument("the outline of '" + definition.name +
                                "' needs three to eight corners round some area");
  }
  polygon->Set(corners.data(), static_cast<int>(corners.size()));
  return polygon;
}

// b2Body::ResetMassData asserts that the turning inertia about the centre of mass is positive,
// which rounding takes away from a shape too far from its body's origin or too large. This is its
// sum, in its single precision; a body of any kind may become dynamic.
void CheckMass(const BodyDefinition& definition, const b2Shape& shape, float density) {
  if (density == 0) return;
  b2MassData data;
  shape.ComputeMass(&data, density);
  b2Vec2 centre = data.mass * data.center;
  if (data.mass > 0) centre *= 1 / data.mass;
  const float inertia = data.I - data.mass * b2Dot(centre, centre);
  const bool weighed =
      std::isfinite(data.mass) && std::isfinite(data.I) && (data.I <= 0 || inertia > 0);
  if (!weighed) {
    throw Refusal(definition, "is too large, or too far from its centre, to be weighed");
  }
}

b2Body* MakeBody(b2World& world, const BodyDefinition& definition, Body& owner) {
  CheckNumbers(definition);
  const auto shape = MakeShape(definition);
  CheckMass(definition, *shape, static_cast<float>(definition.density));
  b2FixtureDef fixture;
  fixture.shape = shape.get();
  fixture.density = static_cast<float>(definition.density);
  fixture.friction = static_cast<float>(definition.friction);
  fixture.restitution = static_cast<float>(definition.bounce);
  fixture.filter.groupIndex = static_cast<int16>(definition.group);
  fixture.isSensor = definition.sensor;

  b2BodyDef settings;
  settings.type = TypeOf(definition.kind);
  settings.position = ToMetres(definition.position);
  settings.angle = ToAngle(definition.rotation);
  settings.enabled = definition.active;
  settings.gravityScale = definition.projectile ? 0 : 1;
  settings.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);

  b2Body* body = world.CreateBody(&settings);
  body->CreateFixture(&fixture);
  return body;
}

}  // namespace

Body::Body(Physics& physics, const BodyDefinition& definition, std::uint64_t serial)
    : physics_(physics),
      name_(definition.name),
      serial_(serial),
      projectile_(definition.projectile),
      position_(definition.position),
      rotation_(definition.rotation),
      body_(MakeBody(*physics.world_, definition, *this)) {}

Body::~Body() {
  const std::size_t earlier = physics_.undelivered_.size();
  physics_.world_->DestroyBody(body_);
  if (projectile_) {
    physics_.undelivered_.resize(earlier);
  } else {
    physics_.DeliverContacts();
  }
}

Vec2 Body::Position() const {
  const b2Vec2 actual = body_->GetPosition();
  return actual == ToMetres(position_) ? position_ : ToPixels(actual);
}

double Body::Rotation() const {
  const float actual = body_->GetAngle();
  return actual == ToAngle(rotation_) ? rotation_ : actual / Radians(1);
}

void Body::SetPosition(Vec2 position) {
  position_ = position;
  body_->SetTransform(ToMetres(position), body_->GetAngle());
}

void Body::SetRotation(double degrees) {
  rotation_ = degrees;
  body_->SetTransform(body_->GetPosition(), ToAngle(degrees));
}

BodyKind Body::Kind() const {
  return static_cast<BodyKind>(std::ranges::find(kBodyTypes, body_->GetType()) -
                               kBodyTypes.begin());
}

void Body::SetKind(BodyKind kind) {
  body_->SetType(TypeOf(kind));
  physics_.DeliverContacts();
}

bool Body::IsActive() const { return body_->IsEnabled(); }

void Body::SetActive(bool active) {
  body_->SetEnabled(active);
  physics_.DeliverContacts();
}

}  // namespace engine

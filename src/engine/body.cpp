#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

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

std::invalid_argument Refusal(std::string_view name, std::string_view why) {
  return std::invalid_argument(fmt::format("the body of '{}' {}", name, why));
}

std::invalid_argument TooLarge(const BodyDefinition& definition) {
  return Refusal(definition.name, "is too large for the world to work out its area");
}

// Box2D holds single precision, and aborts on a number that is not finite there.
constexpr double kLargest = std::numeric_limits<float>::max();

bool Fits(double value) { return std::abs(value) <= kLargest; }

double Metres(double pixels) { return pixels / kPixelsPerMetre; }

// In metres, along either axis from the body's place. Box2D works out where two shapes meet with
// products of four of their distances, and aborts when one overflows, from shapes that reach about
// 2e9 m; far larger ones than this spin into speeds that it cannot hold. A body without density
// meets others as well, and any body may become dynamic.
constexpr double kShapeReach = 1e6;

bool IsWithinShapeReach(double pixels) { return std::abs(Metres(pixels)) <= kShapeReach; }

void CheckReach(const BodyDefinition& definition, std::initializer_list<double> pixels) {
  if (!std::ranges::all_of(pixels, IsWithinShapeReach)) {
    throw Refusal(definition.name, fmt::format("reaches farther than {:g} pixels from its place",
                                               kShapeReach * kPixelsPerMetre));
  }
}

constexpr std::string_view kCannotStand = "has a position that the world cannot hold";
constexpr std::string_view kCannotTurn = "has a rotation that the world cannot hold";

struct MaterialRange {
  std::string_view name;
  double BodyDefinition::*value;
  double lowest;
  double highest;
};

// A bounce above one speeds up what meets, and the pushes of a large one leave single precision.
constexpr double kLargestBounce = 10;

// Box2D takes a negative density, and gives the body a negative mass that contacts push the wrong
// way. It mixes two frictions as the square root of their product, which must be a number.
const std::array kMaterialRanges{
    MaterialRange{"density", &BodyDefinition::density, 0, kLargest},
    MaterialRange{"friction", &BodyDefinition::friction, 0, kFarthestReach},
    MaterialRange{"bounce", &BodyDefinition::bounce, -kFarthestReach, kLargestBounce},
};

void CheckMaterial(const BodyDefinition& definition) {
  for (const auto& [name, member, lowest, highest] : kMaterialRanges) {
    const double value = definition.*member;
    if (std::isnan(value) || value < lowest || value > highest) {
      throw Refusal(definition.name,
                    fmt::format("has a {} of {}, outside {} to {}", name, value, lowest, highest));
    }
  }
}

void CheckNumbers(const BodyDefinition& definition) {
  // Box2D keeps a group in 16 bits, where another number would stand for another group.
  if (!std::in_range<int16>(definition.group)) {
    throw Refusal(definition.name, fmt::format("has a group of {}, outside {} to {}",
                                               definition.group, std::numeric_limits<int16>::min(),
                                               std::numeric_limits<int16>::max()));
  }
  if (!Body::CanStandAt(definition.position)) throw Refusal(definition.name, kCannotStand);
  if (!Body::CanTurnTo(definition.rotation)) throw Refusal(definition.name, kCannotTurn);
  // A round body keeps its radius, and an outline its corners, whatever its size.
  if (definition.radius) {
    CheckReach(definition, {*definition.radius});
  } else if (definition.outline.empty()) {
    CheckReach(definition, {definition.size.x / 2, definition.size.y / 2});
  } else {
    for (const Vec2 corner : definition.outline) CheckReach(definition, {corner.x, corner.y});
  }
  CheckMaterial(definition);
}

// In square metres, of corners in their order round it.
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
  // Box2D takes the corners in any order, and wraps its hull round them.
  const std::vector<b2Vec2> hull = HullOf(corners);
  const float area = Area(hull);
  if (!std::isfinite(area)) throw TooLarge(definition);
  if (definition.outline.size() > b2_maxPolygonVertices || area < kSmallestArea ||
      !HasArea(hull.data(), static_cast<int>(hull.size()))) {
    throw std::invalid_argument("the outline of '" + definition.name +
                                "' needs three to eight corners round some area");
  }
  polygon->Set(corners.data(), static_cast<int>(corners.size()));
  return polygon;
}

// In kilograms. Box2D solves a contact with products of the inverses of masses, which leave single
// precision for bodies lighter than about 1e-22 or heavier than about 5e19, and pushes with a mass
// times a speed; these leave room for a pile of such bodies under the strongest pull.
constexpr double kLightest = 1e-15;
constexpr double kHeaviest = 1e10;

// A body without density weighs a kilogram to Box2D, and never turns.
void CheckWeight(const BodyDefinition& definition, const b2Shape& shape) {
  if (definition.density == 0) return;
  b2MassData atOne;
  shape.ComputeMass(&atOne, 1);
  const double lightest = kLightest / atOne.mass;
  const double heaviest = kHeaviest / atOne.mass;
  if (!(definition.density >= lightest && definition.density <= heaviest)) {
    throw Refusal(definition.name,
                  fmt::format("has a density of {}, outside {:.2g} to {:.2g} for its size",
                              definition.density, lightest, heaviest));
  }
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
    throw Refusal(definition.name, "is too large, or too far from its centre, to be weighed");
  }
}

b2Body* MakeBody(b2World& world, const BodyDefinition& definition, Body& owner) {
  CheckNumbers(definition);
  const auto shape = MakeShape(definition);
  CheckWeight(definition, *shape);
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

bool Body::CanStandAt(Vec2 position) {
  return IsWithinReach(Metres(position.x)) && IsWithinReach(Metres(position.y));
}

bool Body::CanTurnTo(double degrees) { return Fits(Radians(degrees)); }

void Body::SetPosition(Vec2 position) {
  if (!CanStandAt(position)) throw Refusal(name_, kCannotStand);
  position_ = position;
  body_->SetTransform(ToMetres(position), body_->GetAngle());
}

void Body::SetRotation(double degrees) {
  if (!CanTurnTo(degrees)) throw Refusal(name_, kCannotTurn);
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

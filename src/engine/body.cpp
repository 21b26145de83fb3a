#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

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

std::unique_ptr<b2Shape> MakeShape(const BodyDefinition& definition) {
  if (definition.radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = Extent(*definition.radius);
    return circle;
  }
  auto polygon = std::make_unique<b2PolygonShape>();
  if (definition.outline.empty()) {
    polygon->SetAsBox(Extent(definition.size.x / 2), Extent(definition.size.y / 2));
    return polygon;
  }
  constexpr auto kSmallestArea = static_cast<float>(1 / (kPixelsPerMetre * kPixelsPerMetre));
  const std::vector<b2Vec2> corners = WeldedCorners(definition.outline);
  if (definition.outline.size() > b2_maxPolygonVertices || corners.size() < 3 ||
      Area(corners) < kSmallestArea) {
    throw std::invalid_argument("the outline of '" + definition.name +
                                "' needs three to eight corners round some area");
  }
  polygon->Set(corners.data(), static_cast<int>(corners.size()));
  return polygon;
}

b2Body* MakeBody(b2World& world, const BodyDefinition& definition, Body& owner) {
  const auto shape = MakeShape(definition);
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

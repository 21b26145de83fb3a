/*
 * Keeps thirty obstacles, five copies of six kinds, and lends them out instead of making new ones
 * during a fight. The constructor takes its ids from Definitions, so the pool and the objects
 * agree on names. Launch picks an idle item, Fly marks it busy and sends it off, and Release makes
 * it idle again when the flight ends. Spin turns the busy ones by one frame's worth at each call.
 */
#include "game/bosses/obstacle_pool.h"

#include <algorithm>

#include "game/bosses/weapons.h"
#include "game/flight.h"
#include "game/numbered.h"

namespace game {
namespace {

struct Kind {
  const char* stem;
  const char* image;
  bool isBlackHole = false;
};

constexpr Kind kKinds[] = {
    {"ninjaBlackHole", "buraco", true}, {"ninjaBoxBig", "obsBase"},
    {"ninjaBoxSmall", "obsPeq"},        {"ninjaAsteroid1", "asteroid1"},
    {"ninjaAsteroid2", "asteroid2"},    {"ninjaAsteroid3", "asteroid3"},
};
constexpr int kCopies = 5;

constexpr nerth::Range kSpin{1, 25};
constexpr nerth::Range kFlightTime{1000, 1500};
constexpr double kBlackHoleFlightTime = 3500;
constexpr double kWreckTime = 100;

// The flag put into info here is what IsBlackHole reads back later by id.
nerth::ObjectDefinition Obstacle(const Kind& kind, int copy) {
  return {.id = Numbered(kind.stem, copy),
          .image = kind.image,
          .info = {{kIsBlackHole, kind.isBlackHole}},
          .physics = {{.scale = kind.isBlackHole ? nerth::Size{1, 1} : nerth::Size{0.9, 0.9},
                       .radius = kind.isBlackHole,
                       .flag = kObstacleFlag,
                       .collider = nerth::kTrigger,
                       .gravity = false}}};
}

}  // namespace

ObstaclePool::ObstaclePool(nerth::NerthAPI& nerth) : nerth_(nerth) {
  for (const nerth::ObjectDefinition& definition : Definitions()) items_.push_back({definition.id});
}

std::vector<nerth::ObjectDefinition> ObstaclePool::Definitions() {
  std::vector<nerth::ObjectDefinition> definitions;
  for (int copy = 1; copy <= kCopies; ++copy) {
    for (const Kind& kind : kKinds) definitions.push_back(Obstacle(kind, copy));
  }
  return definitions;
}

void ObstaclePool::Reset() {
  for (Item& item : items_) item = {item.id};
}

// Picks are random and may repeat, so when few items are idle all thirty tries can miss and
// nothing is launched.
void ObstaclePool::Launch(Point from) {
  const int count = static_cast<int>(items_.size());
  for (int tries = 0; tries < count; ++tries) {
    Item& item = items_[nerth_.Random.Rand({1, count}) - 1];
    if (!item.busy) return Fly(item, from);
  }
}

void ObstaclePool::Fly(Item& item, Point from) {
  nerth::ChanceGroup& random = nerth_.Random;
  const int down = random.Rand({1, 25});
  const int up = random.Rand({1, 45});
  // The angle runs from 156 (down 25, up 1) to 224 (down 1, up 45), so it lies around 180,
  // straight left, with more room on one side than on the other.
  const Point target = from + engine::Direction(180 - down + up) * kThrowDistance;

  item.busy = true;
  item.spin = kBlackHoleSpin;
  double time = kBlackHoleFlightTime;
  if (!IsBlackHole(item.id)) {
    item.spin = random.Rand(kSpin);
    if (random.Percent(50)) item.spin = -item.spin;
    time = random.Rand(kFlightTime);
  }
  nerth_.Position.Set(item.id, from);
  // The callback holds its own copy of the id, but it also uses the pool, which must outlive the
  // flight.
  nerth_.Move.Position(item.id, target, time, [this, id = item.id] { Release(id); });
}

void ObstaclePool::Spin() {
  for (const Item& item : items_) {
    if (item.busy) nerth_.Rotation.Rotate(item.id, item.spin);
  }
}

bool ObstaclePool::IsBlackHole(std::string_view id) const {
  const nerth::Value* flag = nerth::Find(nerth_.Info.Object(id), kIsBlackHole);
  return flag && *flag == true;
}

// Membership is tested first, so an id from outside the pool is not looked up in Info.
bool ObstaclePool::IsSolid(std::string_view id) const {
  return std::ranges::count(items_, id, &Item::id) > 0 && !IsBlackHole(id);
}

// The id must be one of the pool's own, because the result of the search is used directly.
void ObstaclePool::Release(std::string_view id) {
  std::ranges::find(items_, id, &Item::id)->busy = false;
}

void ObstaclePool::Shatter(std::string_view id) {
  Explode(nerth_, id);
  // The caller's view may be gone when the wait ends, so the id is copied. The move is cancelled
  // before the parking, or it could carry the wreck away from there.
  nerth_.Wait.Time(kWreckTime, [this, id = std::string(id)] {
    nerth_.Move.Cancel(id);
    nerth_.Position.Set(id, kParkPos);
  });
}

}  // namespace game

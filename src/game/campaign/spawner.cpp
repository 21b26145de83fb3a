/*
 * Releases the queued placements in order of their buckets as the course runs, and takes old ones
 * away again. Each bucket's turn also refreshes the lists of what spins, which Spin then works
 * through.
 */
#include "game/campaign/spawner.h"

#include <cmath>

#include "engine/whole_numbers.h"
#include "game/flight.h"

namespace game::campaign {
namespace {

constexpr int kLiveBuckets = 3;
constexpr nerth::Range kAsteroidSpin{3, 5};

}  // namespace

// Buckets beyond an int's reach are all one, and a place that is not a number is in none that
// comes.
int Spawner::BucketOf(double x) {
  // Bucket 1 holds x from 0 up to 1000, so 2500 falls in bucket 3. Step starts at bucket 1, so
  // anything in bucket 0 or below is not spawned.
  return engine::Saturated<int>(std::floor(x / kBucketLength) + 1).value_or(0);
}

bool Spawner::Step(double runningMeters) {
  // Bucket 3 begins at 2000 and is due at 1900. A call brings in one bucket at most, and later
  // calls catch up.
  if (BucketOf(runningMeters + kLead) <= var.lastSpawn) return false;

  SpawnBucket& bucket = var.buckets[++var.lastSpawn];
  // The course x of the screen's left edge, which turns course positions into screen positions.
  const Point scrolled{runningMeters - kContentWidth, 0};
  for (const Placement& placement : bucket.prefabs) {
    if (const auto id = nerth_.Prefab.Spawn(placement.id, placement.position - scrolled)) {
      bucket.prefabsObj.push_back(*id);
    }
  }
  // Bucket 4 takes bucket 1 away. For a number that is not in the map, extract gives an empty
  // node.
  if (const auto passed = var.buckets.extract(var.lastSpawn - kLiveBuckets)) {
    for (const std::string& id : passed.mapped().prefabsObj) nerth_.Object.Remove(id);
  }
  UpdateRotateInfo();
  return true;
}

void Spawner::UpdateRotateInfo() {
  var.rotateObjects.clear();
  var.blackHoleList.clear();
  for (const std::string& id : nerth_.Info.CachedObjects()) {
    if (id.starts_with(kBlackHole.id)) var.blackHoleList.push_back(id);
    if (!id.starts_with("asteroid")) continue;
    var.rotateObjects.push_back(id);
    // An asteroid that already has a spin keeps it when the lists are rebuilt.
    if (var.rotateInfo.contains(id)) continue;
    const int spin = nerth_.Random.Rand(kAsteroidSpin);
    var.rotateInfo[id] = nerth_.Random.Percent(50) ? -spin : spin;
  }
}

void Spawner::Spin() {
  for (const std::string& id : var.blackHoleList) nerth_.Rotation.Rotate(id, kBlackHoleSpin);
  for (const std::string& id : var.rotateObjects) nerth_.Rotation.Rotate(id, var.rotateInfo[id]);
}

}  // namespace game::campaign

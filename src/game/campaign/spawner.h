#pragma once

#include <map>
#include <vector>

#include "game/campaign/course_content.h"
#include "game/scene.h"

namespace game::campaign {

// Makes a course's coins and obstacles a bucket at a time, just ahead of the screen, and removes
// them three buckets later. It also turns those that spin.
class Spawner {
 public:
  static constexpr double kBucketLength = 1000;
  // A bucket comes in when the screen's right edge is this near.
  static constexpr double kLead = 100;

  explicit Spawner(nerth::NerthAPI& nerth) : nerth_(nerth) {}

  void QueueSpawn(const Placement& placement) {
    var.buckets[BucketOf(placement.position.x)].prefabs.push_back(placement);
  }
  // `runningMeters` is the course x of the screen's right edge. True if it was a bucket's turn.
  bool Step(double runningMeters);
  void Spin();

 private:
  struct SpawnBucket {
    std::vector<Placement> prefabs;
    nerth::Ids prefabsObj;
  };

  static int BucketOf(double x);
  void UpdateRotateInfo();

  nerth::NerthAPI& nerth_;
  struct {
    std::map<int, SpawnBucket> buckets;
    int lastSpawn = 0;
    nerth::Ids blackHoleList;
    nerth::Ids rotateObjects;
    nerth::IdMap<int> rotateInfo;  // Degrees a frame.
  } var;
};

}  // namespace game::campaign

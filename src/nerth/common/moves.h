#pragma once

#include <string>
#include <string_view>

#include "nerth/common/action_table.h"
#include "nerth/common/core.h"

namespace nerth {

inline constexpr double kDefaultActionTime = 500;

// Moves objects in equal steps, one a frame. A move only adds its steps, so an object that is put
// elsewhere on the way ends off its target by as much.
class Moves {
 public:
  explicit Moves(Core& core) : core_(core), table_(core.scenes) {}

  // Replaces the object's move, whose done function then never runs.
  void Start(std::string_view id, Point target, double milliseconds, Action done);
  void SetPaused(std::string_view id, bool paused);
  void Cancel(std::string_view id) { table_.Drop(id); }

  void Renew(std::string_view scene) { table_.Renew(scene); }
  void onMovimentation();

 private:
  struct MoveEntry {
    Point addPos;
    Countdown countdown;
    bool paused = false;
  };

  Core& core_;
  ActionTable<std::string, MoveEntry> table_;
};

}  // namespace nerth

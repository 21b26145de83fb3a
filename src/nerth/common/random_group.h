#pragma once

#include <optional>
#include <vector>

#include "nerth/common/core.h"

namespace nerth {

// Whole numbers, both ends included.
struct Range {
  int min;
  int max;
};

class RandomGroup {
 public:
  explicit RandomGroup(Core& core) : core_(core) {}

  int Rand(Range range) { return core_.engine.random.Between(range.min, range.max); }
  // Nothing if the whole range is excluded.
  std::optional<int> Rand(Range range, const std::vector<int>& exclusions);

  template <typename T>
  std::optional<T> Choose(const std::vector<T>& items) {
    if (items.empty()) {
      core_.log("Random:Choose() Items not found..");
      return std::nullopt;
    }
    return items[Rand({1, static_cast<int>(items.size())}) - 1];
  }

 private:
  Core& core_;
};

}  // namespace nerth

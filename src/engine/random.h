#pragma once

#include <cstdint>

namespace engine {

// One seed always gives the same draws.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  // Both ends included. Throws if `high` is below `low`.
  int Between(int low, int high);
};

}  // namespace engine

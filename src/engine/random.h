#pragma once

#include <cstdint>
#include <random>

namespace engine {

// One seed always gives the same draws.
class Random {
 public:
  explicit Random(std::uint64_t seed) : generator_(seed) {}

  // Both ends included. Throws if `high` is below `low`.
  int Between(int low, int high);

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine

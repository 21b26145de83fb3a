#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "nerth/common/types.h"

namespace nerth {

// Counters that last for one run. No operation adds a name.
class AchievementsGroup {
 public:
  // With `record`, the counter keeps the best value in place of the sum.
  void Add(std::string_view name, double value, bool record = false) {
    if (double* counter = Find(counters_, name)) {
      *counter = record ? std::max(*counter, value) : *counter + value;
    }
  }

  std::optional<double> Get(std::string_view name) const {
    const double* counter = Find(counters_, name);
    return counter ? std::optional(*counter) : std::nullopt;
  }

 private:
  IdMap<double> counters_{{"test", 0}};
};

}  // namespace nerth

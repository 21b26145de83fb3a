#include "engine/random.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

int Random::Between(int low, int high) {
  if (high < low) throw std::invalid_argument(fmt::format("no number from {} to {}", low, high));
  // The standard distributions differ between libraries. The remainder's bias is below 2^-32.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(generator_() % count));
}

}  // namespace engine

/*
 * Draws random numbers until one is not excluded, and gives up only when no number is left to
 * find.
 */
#include "nerth/common/random_group.h"

#include <algorithm>
#include <ranges>

namespace nerth {

std::optional<int> RandomGroup::Rand(Range range, const std::vector<int>& exclusions) {
  constexpr int kDrawsBeforeDoubt = 25;
  const auto isExcluded = [&](long number) { return std::ranges::count(exclusions, number) > 0; };
  // The end of iota is exclusive, hence the + 1: a range of 1 to 3 gives 1, 2, 3.
  const auto wholeRange = std::views::iota(long{range.min}, long{range.max} + 1);

  for (int draws = 1;; ++draws) {
    const int number = Rand(range);
    if (!isExcluded(number)) return number;
    // The full check is made once, at draw 25. If any number is free, drawing simply goes on until
    // it comes up.
    if (draws == kDrawsBeforeDoubt && std::ranges::all_of(wholeRange, isExcluded)) {
      core_.log("Random:Rand() Infinity loop finded.. abort operation!");
      return std::nullopt;
    }
  }
}

}  // namespace nerth

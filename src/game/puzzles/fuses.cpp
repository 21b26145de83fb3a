/*
 * Supplies the objects and the per-level orders of the fuse puzzle from two fixed tables.
 */
#include "game/puzzles/fuses.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "game/challenges.h"

namespace game {
namespace {

constexpr std::array<std::string_view, kFuseCount> kColors{"Blank", "Yellow", "Red", "Blue",
                                                           "Green"};

// A fuse may come more than once, even twice in a row, as the 4 does in the sixth row.
const std::array<std::vector<int>, kLevelCount> kSequences{{
    {1, 2, 3, 4, 5},
    {1, 2, 3, 5, 4},
    {3, 2, 1, 5, 4},
    {5, 2, 3, 4, 1},
    {3, 4, 3, 5, 2, 1},
    {5, 1, 3, 2, 4, 4},
    {1, 4, 5, 2, 3, 1},
    {2, 5, 3, 4, 2, 5, 1},
    {1, 2, 5, 3, 1, 4, 2},
}};

}  // namespace

nerth::ObjectDefinition Fuse(std::string id, int fuse) {
  // Fuse 2 takes entry 1, Yellow; `at` throws for a number outside 1 to kFuseCount.
  const std::string_view color = kColors.at(fuse - 1);
  return {.id = std::move(id),
          .image = fmt::format("fuzivelOff{}", color),
          .frame = {fmt::format("fuzivelOn{}", color)}};
}

std::span<const int> FuseSequence(int level) { return kSequences[LevelIndex(level)]; }

}  // namespace game

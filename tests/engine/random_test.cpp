/*
 * Checks that Random repeats for one seed, differs for another, includes both bounds and rejects a
 * reversed range.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

TEST(RandomNumbers, RepeatWithTheSeedAndReachBothEnds) {
  Random first(7), second(7), other(8);
  // The full range makes a chance match between seeds 7 and 8 very unlikely.
  const int draw = first.Between(INT_MIN, INT_MAX);
  EXPECT_EQ(second.Between(INT_MIN, INT_MAX), draw);
  EXPECT_NE(other.Between(INT_MIN, INT_MAX), draw);

  std::set<int> seen;
  for (int i = 0; i < 100; ++i) seen.insert(first.Between(-1, 1));
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  EXPECT_THROW(first.Between(2, 1), std::invalid_argument);
}

}  // namespace
}  // namespace engine

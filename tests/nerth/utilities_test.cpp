/*
 * Checks the small helpers for chance, numbers, distance, lookup and text scrambling through a
 * running framework. The fixture completes start-up in its constructor and empties the log, so
 * every log check below sees only what the helpers wrote.
 */
#include <set>

#include "test_game.h"

namespace nerth {
namespace {

// Each test gets a game of its own that has already entered home.
class Utilities : public TestGame {
 protected:
  Utilities() { Start(); }
};

TEST_F(Utilities, ChanceCoversItsRangeAndSparesWhatIsExcluded) {
  std::set<int> drawn;
  std::set<char> chosen;
  // With at most three possible results, 1000 draws make it practically certain that each turns
  // up. Both ends of the range count, and the excluded 2 must never appear.
  for (int draw = 0; draw < 1000; ++draw) {
    drawn.insert(nerth->Random.Rand({1, 4}, {2}).value());
    chosen.insert(nerth->Random.Choose<char>({'a', 'b'}).value());
    ASSERT_TRUE(nerth->Random.Percent(100) && !nerth->Random.Percent(0));
  }
  EXPECT_THAT(drawn, ElementsAre(1, 3, 4));
  EXPECT_THAT(chosen, ElementsAre('a', 'b'));
  // With every number excluded there is nothing left to draw, so the result is empty and a line is
  // logged instead of searching forever.
  EXPECT_FALSE(nerth->Random.Rand({1, 3}, {1, 2, 3}));
  EXPECT_FALSE(nerth->Random.Choose<int>({}));
  EXPECT_THAT(TakeLog(), ElementsAre("Random:Rand() Infinity loop finded.. abort operation!",
                                     "Random:Choose() Items not found.."));
}

TEST_F(Utilities, NumbersAreGroupedRoundedAndCutFromIds) {
  const std::pair<const char*, const char*> cases[] = {{"123", "123"},
                                                       {"1234567", "1,234,567"},
                                                       {"-1234", "-1,234"},
                                                       {"$123456.7890", "$123,456.7890"}};
  // Groups only the whole part: the sign, the currency mark and the decimals stay as they are.
  for (const auto& [text, grouped] : cases) EXPECT_EQ(nerth->String.ToComma(text), grouped);
  EXPECT_EQ(nerth->String.ToComma(1000000), "1,000,000");
  EXPECT_EQ(nerth->Function.SetDecimalPrecision(3.14659, 2), 3.15);
  // A negative precision returns the number unchanged, whereas 2 turns 3.14659 into 3.15.
  EXPECT_EQ(nerth->Function.SetDecimalPrecision(3.14659, -1), 3.14659);

  const auto [id, key] = nerth->Function.GetKeyFromID("explosion_EFF_3", "_EFF_");
  EXPECT_EQ(id, "explosion");
  EXPECT_EQ(key, 3);
  // What follows the separator is "3_1", which is not a number, so there is no key. An id without
  // the separator throws instead.
  EXPECT_FALSE(nerth->Function.GetKeyFromID("a_EFF_3_1", "_EFF_").key);
  EXPECT_ANY_THROW(nerth->Function.GetKeyFromID("ship", "_EFF_"));
}

TEST_F(Utilities, DistanceUsesTheDimensionsThatBothHave) {
  // A dimension that one side lacks is ignored: {0, 0, 9} and {3, 4} give sqrt(9 + 16) = 5. With
  // no dimension in common there is no distance.
  const std::tuple<Location, Location, std::optional<double>> cases[] = {
      {{0, 0, 0}, {2, 3, 6}, 7}, {{0, 0, 9}, {3, 4}, 5}, {{2}, {7, 1}, 5}, {{}, {1}, std::nullopt}};
  for (const auto& [a, b, distance] : cases) {
    // No distance is negative, so -1 can stand for a missing one on both sides.
    EXPECT_NEAR(nerth->Math.GetDistance(a, b).value_or(-1), distance.value_or(-1), 1e-9);
  }
  EXPECT_THAT(TakeLog(), ElementsAre("Math:GetDistance() Missing position tables"));
}

TEST_F(Utilities, ContainsAndSwitchTakeFalseForNothing) {
  EXPECT_EQ(nerth->Array.Contains(2, {1, 2}), true);
  // The list and the item may come in either order. "ab" is not found, because whole items are
  // compared and not parts of them.
  EXPECT_EQ(nerth->Array.Contains({"a", "b"}, "ab"), false);
  EXPECT_EQ(nerth->Array.Contains(false, {1, 2}), std::nullopt);

  nerth->Switch<int>(1, {{1, Note("one")}}, Note("default"));
  nerth->Switch<int>(2, {{1, Note("one")}}, Note("default"));
  // A false value runs neither its own case nor the default, so it leaves no note.
  nerth->Switch<bool>(false, {{false, Note("false")}}, Note("default"));
  EXPECT_THAT(notes, ElementsAre("one", "default"));
}

TEST_F(Utilities, TheScramblerShiftsReversesAndFills) {
  const std::string_view alphabet = nerth->Crypto.GetVar();
  EXPECT_EQ(std::set(alphabet.begin(), alphabet.end()).size(), 89u);
  EXPECT_EQ(nerth->Crypto.Encrypt("\n"), "$HASH[#00000000]:[]$");

  const std::string scrambled = nerth->Crypto.Encrypt(alphabet.substr(0, 3));
  EXPECT_THAT(scrambled, testing::MatchesRegex(R"(\$HASH\[#[0-9]{8}\]:\[.{100,128}\]\$)"));
  // The head takes 7 + 8 + 3 = 18 characters, so the body starts at index 18. Reading its first
  // three backwards undoes the reversal.
  const std::string shifted{scrambled[20], scrambled[19], scrambled[18]};
  // The three must still be neighbours in the alphabet, and leaving out its first character
  // demands a shift of at least one place.
  EXPECT_THAT(std::string(alphabet.substr(1)), HasSubstr(shifted));
  // The first character that is not one of the three is the closing bracket, second from the end,
  // so the filling repeats only those three.
  EXPECT_EQ(scrambled.find_first_not_of(shifted, 18), scrambled.size() - 2);
}

}  // namespace
}  // namespace nerth

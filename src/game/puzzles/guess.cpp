/*
 * Scores a guess by counting exact places first and then shared digits.
 */
#include "game/puzzles/guess.h"

#include <algorithm>

namespace game {

GuessScore ScoreGuess(const Code& code, const Code& guess) {
  int exact = 0;
  for (std::size_t place = 0; place < code.size(); ++place) exact += code[place] == guess[place];

  int shared = 0;
  for (int digit = 0; digit < kDigitCount; ++digit) {
    shared += std::min(std::ranges::count(code, digit), std::ranges::count(guess, digit));
  }
  // `shared` includes the exact ones, so 3 shared with 1 exact leaves 2 misplaced.
  return {.exact = exact, .misplaced = shared - exact};
}

}  // namespace game

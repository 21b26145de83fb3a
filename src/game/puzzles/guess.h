#pragma once

#include "game/puzzles/codes.h"

namespace game {

struct GuessScore {
  int exact = 0;      // Right digits in their places.
  int misplaced = 0;  // Right digits elsewhere.

  bool operator==(const GuessScore&) const = default;
};

// Each digit of the code serves at most one digit of the guess, and an exact one first.
GuessScore ScoreGuess(const Code& code, const Code& guess);

}  // namespace game

#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/puzzles/codes.h"
#include "game/puzzles/elements.h"
#include "play.h"

// Players of the four puzzles, who act through taps alone.

namespace game {

// Both take any puzzle that has just been entered, and return once the result screen has faded in.
void WinPuzzle(Play& play);
void LosePuzzle(Play& play);

// Turns the wheels from 0 0 0 0 to the guess, and submits it.
void Guess(Play& play, const Code& guess);

using ElementPair = std::pair<std::string_view, std::string_view>;

// Found by trying every order of combinations. Empty if the target cannot be made.
std::vector<ElementPair> FewestCombinations(const ElementsLevel& level);
void SitOutElementsIntro(Play& play);
// Picks both elements, and waits until they are back in their slots.
void CombineByTaps(Play& play, ElementPair pair);

// Gives the fuses in the order in which they lit, once it is the player's turn.
std::vector<int> WatchFuses(Play& play);
std::vector<int> LitFuses(const Play& play);

// Taps the dots from the first to that one.
void ConnectDots(Play& play, int last);

}  // namespace game
